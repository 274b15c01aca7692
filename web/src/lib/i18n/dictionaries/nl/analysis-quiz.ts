import type { Dictionary } from '../../dictionary';

export default {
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
