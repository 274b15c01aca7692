import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Sluiten',
  },
  analysis: {
    tips: {
      sectionTitle: 'Zo neem je een goede video op',
      bothDirections: {
        title: 'Twee passages',
        do: 'Film twee passages: het paard komt aan één kant in beeld, steekt over en verlaat het beeld aan de andere kant; daarna komt het van die kant weer binnen, steekt terug over en gaat weer uit beeld. Zo worden beide kanten van het paard gefilmd',
        dont: 'Film niet maar één passage, en begin of eindig de video niet met het paard al in beeld',
      },
      duration: {
        title: 'Automatisch knippen',
        do: 'Neem beide passages op in één video (tot 2 minuten): het paard komt aan één kant in beeld en verlaat het aan de andere kant, komt dan in tegengestelde richting terug en gaat weer uit beeld. Pelmora houdt automatisch het deel dat het nodig heeft.',
        dont: 'Stop de opname pas als het paard is teruggestoken en het beeld volledig heeft verlaten aan de kant waar het eerst binnenkwam',
      },
      phonePosition: {
        title: 'Positie van de telefoon',
        do: 'Houd hem horizontaal op borsthoogte',
        dont: 'Film niet verticaal of van te hoog/laag',
      },
      lighting: {
        title: 'Licht',
        do: 'Film buiten bij goed daglicht',
        dont: 'Film niet in een donkere of slecht verlichte omgeving',
      },
      background: {
        title: 'Achtergrond',
        do: 'Kies een eenvoudige, rustige achtergrond in een andere kleur dan de vacht van het paard',
        dont: 'Gebruik geen rommelige of drukke achtergrond',
      },
      tripod: {
        title: 'Stabiliteit',
        do: 'Gebruik een statief of een stevige ondergrond',
        dont: 'Film niet uit de hand als het beeld trilt',
      },
      horseInFrame: {
        title: 'Paard in beeld',
        do: 'Houd de telefoon stil en kader zo dat het hele paard, van oren tot hoeven, in beeld past terwijl het van de ene naar de andere kant oversteekt',
        dont: 'Beweeg de telefoon niet mee met het paard: laat het zelf in en uit beeld gaan',
      },
      walkStraight: {
        title: 'Rechte lijn',
        do: 'Loop in een rechte lijn',
        dont: 'Loop niet in cirkels of zigzag',
      },
      avoidZoom: {
        title: 'Geen zoom',
        do: 'Houd 8-10 meter afstand van het paard',
        dont: 'Zoom niet in tijdens de opname',
      },
      noOtherHorses: {
        title: 'Geen andere paarden',
        do: 'Film alleen het paard dat je wilt analyseren, zonder andere paarden in zicht',
        dont: 'Geen andere paarden in beeld of op de achtergrond',
      },
    },
  },
  guideTour: {
    tipProgress: 'Tip {current} van {total}',
    bntPrev: 'Vorige',
    bntNext: 'Volgende',
    bntStart: 'Aan de slag',
    bntRestart: 'Gids opnieuw starten',
  },
  analysisQuiz: {
    title: 'Voor je eerste analyse: een korte quiz',
    description:
      'Zeven korte vragen die je helpen een video op te nemen die Pelmora kan analyseren. Bij elk antwoord hoort een uitleg.',
    continueToQuiz: 'Korte quiz',
    start: 'Quiz starten',
    questionProgress: 'Vraag {current} van {total}',
    correct: 'Goed zo!',
    incorrect: 'Niet helemaal.',
    next: 'Volgende vraag',
    finish: 'Verder naar de video',
    questions: {
      passes: {
        question: 'Wat moet je opname bevatten?',
        option0: 'Eén nette passage: als het paard goed beweegt, is één genoeg.',
        option1: 'Twee volledige passages, één in elke richting, direct na elkaar.',
        explanation:
          'Pelmora vergelijkt beide kanten van het paard: het paard komt aan één kant in beeld, steekt over en verlaat het aan de andere kant, komt dan van die kant weer binnen, steekt terug over en gaat uit beeld. Als je meer passages opneemt, houdt de pre-analyse automatisch het beste paar.',
      },
      turn: {
        question: 'Waar moet het paard keren tussen de twee passages?',
        option0: 'Buiten beeld, nadat het het beeld helemaal heeft verlaten.',
        option1: 'Midden in beeld, zodat het nooit uit beeld gaat.',
        explanation:
          'Elke passage telt vanaf het moment dat het paard in beeld komt tot het weer uit beeld is. Keert het in beeld, dan smelten de twee passages samen tot één en mislukt de analyse.',
      },
      stillCamera: {
        question: 'Wat moet de camera doen terwijl het paard voorbijkomt?',
        option0: 'Het paard volgen en inzoomen om het groot en in het midden te houden.',
        option1: 'Helemaal stil blijven, zonder zoom: het paard steekt het beeld over en verlaat het.',
        explanation:
          'Met een stilstaande camera komt het paard in beeld en gaat het weer uit beeld; zo vindt Pelmora de passages. Meebewegen of zoomen verandert ook de grootte en beweging van het paard in beeld.',
      },
      size: {
        question: 'Hoe groot moet het paard in beeld zijn?',
        option0: 'Groot, over het grootste deel van de beeldbreedte, zodat elk detail te zien is.',
        option1:
          'Ongeveer een kwart van de beeldbreedte, gefilmd van 8–10 m afstand, met het hele lichaam in beeld.',
        explanation:
          'Als het paard te groot of te klein in beeld is, stopt de analyse. Van opzij filmen op 8–10 m geeft de juiste grootte.',
      },
      orientation: {
        question: 'Hoe moet je de telefoon vasthouden?',
        option0: 'Horizontaal (liggend) op borsthoogte, op een statief of stevige steun.',
        option1: 'Verticaal (staand), zodat het hele paard van hoofd tot hoeven in beeld past.',
        explanation:
          'Liggend heeft het paard ruimte om het beeld over te steken en duurt elke passage lang genoeg. Een stabiele camera op borsthoogte voorkomt vertekende hoeken.',
      },
      environment: {
        question: 'Wat mag er tijdens de passages in beeld zijn?',
        option0:
          'Alleen het paard dat geanalyseerd wordt, bij goed licht, zonder dat er iets voor langs gaat.',
        option1: 'Andere paarden zijn prima, zolang ze op de achtergrond blijven.',
        explanation:
          'Andere paarden kunnen de herkenning in de war brengen, en mensen, hekken of voorwerpen voor het paard verbergen lichaamspunten. Een effen achtergrond die contrasteert met de vacht helpt ook.',
      },
      autoCut: {
        question: 'Hoe neem je de twee passages op?',
        option0:
          'In één video: start de opname en laat het paard aan één kant in beeld komen, oversteken en aan de andere kant uit beeld gaan, van die kant terugkomen, terug oversteken en uit beeld gaan. Je hebt tot 2 minuten.',
        option1: 'Na elke passage de opname stoppen en voor elke passage een aparte video maken.',
        explanation:
          'Laat de camera gewoon doorlopen: er is tijd om het paard te halen en beide passages te doen. De pre-analyse houdt daarna automatisch alleen de twee passages en als de video in orde is, kun je hem versturen voor de definitieve analyse.',
      },
    },
  },
} satisfies Dictionary;
