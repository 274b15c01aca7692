import type { Dictionary } from '../../dictionary';

export default {
  home: {
    title: 'Hjem',
    subtitle: 'Hestene dine, den siste analysen din og nytt fra fellesskapet på ett sted',
    startGuide: 'Start veiledningen',
    analyzedOn: 'analysert',
    blogDescription: 'Tips om bevegelse, stell og trening fra bloggen vår.',
    openBlog: 'Åpne bloggen',
    card1: {
      horseInEvidence: 'Hest i fokus',
      years: 'år',
      breed: 'Rase',
      age: 'Alder',
      color: 'Farge',
      gender: 'Kjønn',
      addFirstHorse: 'Legg til din første hest for å se den her.',
      viewHorse: 'Vis hesten',
      goToHorses: 'Til hestene',
    },
    card2: {
      lastAnalysis: 'Siste analyse',
      unknownHorse: 'Ukjent hest',
      recently: 'nylig',
      gait: 'Gangart',
      anomalies: 'Avvik',
      analyzeFirstVideo: 'Analyser din første video for å se resultatet her.',
      viewAnalysis: 'Vis analysen',
      goToAnalyses: 'Til analysene',
    },
    card3: {
      title: 'Ukens hest',
      noHorseFoundTitle: 'Ingen ukens hest',
      noHorseFoundDescription: 'Ingen hest er valgt denne uken. Kom snart innom igjen!',
      visitSite: 'Besøk nettstedet vårt',
    },
    videoTips: 'Videotips',
  },
} satisfies Dictionary;
