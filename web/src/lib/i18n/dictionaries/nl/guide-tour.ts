import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Tip {current} van {total}',
    bntPrev: 'Vorige',
    bntNext: 'Volgende',
    bntStart: 'Aan de slag',
    bntRestart: 'Gids opnieuw starten',
    title: 'Aan de slag met Pelmora',
    stepProgress: 'Stap {current} van {total}',
    welcome: {
      title: 'Welkom bij Pelmora!',
      description:
        'Pelmora zorgt voor je paarden: bewegingsanalyse vanuit een video, een gezondheidsdagboek en een AI-assistent die je paarden kent. Deze korte rondleiding laat alles zien.',
    },
    horses: {
      title: 'Beheer je paarden',
      description:
        'Voeg elk paard toe met foto, ras en gegevens. Alles wat je vastlegt, wordt per paard bewaard.',
    },
    createAnalysis: {
      title: 'Maak een bewegingsanalyse',
      description:
        'Film je paard in stap of draf en upload de video. Pelmora meet de beweging en zoekt naar onregelmatigheden.',
    },
    results: {
      title: 'Bekijk je resultaten',
      description:
        'Zie de symmetrie van elk been, de belangrijkste waarden en de gemarkeerde video, met uitleg over wat ze betekenen.',
    },
    compare: {
      title: 'Vergelijk door de tijd',
      description:
        'Zet analyses naast elkaar om te zien hoe je paard zich ontwikkelt na een behandeling, training of rustperiode.',
    },
    diary: {
      title: 'Dagboek & herinneringen',
      description:
        'Leg dierenartsbezoeken, hoefsmidafspraken, voeding en kosten vast en krijg een herinnering aan wat eraan komt.',
    },
    files: {
      title: 'Bestanden gelezen door AI',
      description:
        'Bewaar dierenartsverslagen, röntgenfoto’s en facturen. Pelmora AI leest elk bestand, geeft het een duidelijke naam en noteert de datums.',
    },
    aiChat: {
      title: 'Chat met Pelmora AI',
      description: 'Stel vragen over je paard. De assistent kent zijn analyses, dagboek en bestanden.',
    },
    sharing: {
      title: 'Delen & samenwerken',
      description:
        'Deel een paard met je dierenarts, trainer of hoefsmid en kies wat ieder mag zien of bewerken.',
    },
    notifications: {
      title: 'Blijf op de hoogte',
      description:
        'Krijg een melding wanneer een analyse klaar is, een herinnering afloopt of iemand een paard met je deelt.',
    },
    ready: {
      title: 'Je bent klaar om Pelmora te gebruiken!',
      description:
        'Begin met een paard toevoegen of een eerste video opnemen. Je kunt deze rondleiding altijd opnieuw starten vanaf de startpagina.',
    },
  },
} satisfies Dictionary;
