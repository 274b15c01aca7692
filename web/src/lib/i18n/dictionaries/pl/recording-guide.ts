import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Zamknij',
  },
  analysis: {
    tips: {
      sectionTitle: 'Jak nagrać dobry film',
      bothDirections: {
        title: 'Dwa przejścia',
        do: 'Nagraj dwa przejścia: koń wchodzi z jednej strony, przechodzi przez kadr i wychodzi po drugiej; potem wraca z tej strony, przechodzi z powrotem i wychodzi. Dzięki temu nagrane zostaną oba boki konia',
        dont: 'Nie nagrywaj tylko jednego przejścia i nie zaczynaj ani nie kończ filmu, gdy koń jest już w kadrze',
      },
      duration: {
        title: 'Automatyczne cięcie',
        do: 'Nagraj oba przejścia w jednym filmie (do 2 minut): koń wchodzi z jednej strony i wychodzi po drugiej, potem wraca w przeciwnym kierunku i wychodzi. Pelmora automatycznie zachowuje potrzebną część.',
        dont: 'Nie przerywaj nagrywania, dopóki koń nie przejdzie z powrotem i całkowicie nie opuści kadru po stronie, z której wszedł na początku',
      },
      phonePosition: {
        title: 'Położenie telefonu',
        do: 'Trzymaj go poziomo na wysokości klatki piersiowej',
        dont: 'Nie nagrywaj pionowo ani ze zbyt wysoka/nisko',
      },
      lighting: {
        title: 'Oświetlenie',
        do: 'Nagrywaj na zewnątrz przy dobrym świetle dziennym',
        dont: 'Nie nagrywaj w ciemnych lub słabo oświetlonych miejscach',
      },
      background: {
        title: 'Tło',
        do: 'Wybierz proste, czyste tło w innym kolorze niż maść konia',
        dont: 'Nie używaj zagraconego ani pstrokatego tła',
      },
      tripod: {
        title: 'Stabilność',
        do: 'Użyj statywu lub stabilnej powierzchni',
        dont: 'Nie nagrywaj z ręki, jeśli obraz się trzęsie',
      },
      horseInFrame: {
        title: 'Koń w kadrze',
        do: 'Trzymaj telefon nieruchomo i ustaw kadr tak, aby cały koń, od uszu po kopyta, mieścił się w obrazie, gdy przechodzi z jednej strony na drugą',
        dont: 'Nie poruszaj telefonem, żeby podążać za koniem: pozwól mu samemu wejść w kadr i z niego wyjść',
      },
      walkStraight: {
        title: 'Linia prosta',
        do: 'Idź w linii prostej',
        dont: 'Nie chodź w kółko ani zygzakiem',
      },
      avoidZoom: {
        title: 'Bez zoomu',
        do: 'Zachowaj 8-10 metrów odległości od konia',
        dont: 'Nie przybliżaj obrazu podczas nagrywania',
      },
      noOtherHorses: {
        title: 'Żadnych innych koni',
        do: 'Nagrywaj tylko konia, którego chcesz przeanalizować, bez innych koni w polu widzenia',
        dont: 'Nie miej innych koni w kadrze ani w tle',
      },
    },
  },
  guideTour: {
    tipProgress: 'Wskazówka {current} z {total}',
    bntPrev: 'Wstecz',
    bntNext: 'Dalej',
    bntStart: 'Zaczynamy',
    bntRestart: 'Uruchom przewodnik od nowa',
  },
  analysisQuiz: {
    title: 'Przed pierwszą analizą krótki quiz',
    description:
      'Siedem krótkich pytań, które pomogą Ci nagrać film, który Pelmora może przeanalizować. Każda odpowiedź zawiera wyjaśnienie.',
    continueToQuiz: 'Krótki quiz',
    start: 'Rozpocznij quiz',
    questionProgress: 'Pytanie {current} z {total}',
    correct: 'Dobrze!',
    incorrect: 'Nie do końca.',
    next: 'Następne pytanie',
    finish: 'Przejdź do filmu',
    questions: {
      passes: {
        question: 'Co musi zawierać Twoje nagranie?',
        option0: 'Jedno czyste przejście: jeśli koń dobrze się porusza, jedno wystarczy.',
        option1: 'Dwa pełne przejścia, po jednym w każdym kierunku, jedno zaraz po drugim.',
        explanation:
          'Pelmora porównuje oba boki konia: koń wchodzi z jednej strony, przechodzi przez kadr i wychodzi po drugiej, potem wraca z tej strony, przechodzi z powrotem i wychodzi. Jeśli nagrasz więcej przejść, analiza wstępna automatycznie zachowa najlepszą parę.',
      },
      turn: {
        question: 'Gdzie koń powinien zawrócić między dwoma przejściami?',
        option0: 'Poza kadrem, gdy całkowicie opuści obraz.',
        option1: 'Na środku kadru, żeby nigdy nie opuszczał obrazu.',
        explanation:
          'Każde przejście liczy się od chwili, gdy koń wchodzi w kadr, do chwili, gdy z niego wychodzi. Jeśli zawróci w kadrze, dwa przejścia zlewają się w jedno i analiza się nie udaje.',
      },
      stillCamera: {
        question: 'Co powinna robić kamera, gdy koń przechodzi?',
        option0: 'Podążać za koniem i przybliżać, żeby był duży i na środku.',
        option1: 'Pozostać całkowicie nieruchoma, bez zoomu: koń przechodzi przez kadr i z niego wychodzi.',
        explanation:
          'Przy nieruchomej kamerze koń wchodzi w kadr i z niego wychodzi; właśnie tak Pelmora znajduje przejścia. Podążanie za koniem lub zoom zmieniają też jego wielkość i ruch w obrazie.',
      },
      size: {
        question: 'Jak duży powinien być koń w kadrze?',
        option0: 'Duży, zajmujący większość szerokości kadru, żeby widać było każdy szczegół.',
        option1:
          'Około jednej czwartej szerokości kadru, nagrany z odległości 8–10 m, z widocznym całym ciałem.',
        explanation:
          'Jeśli koń wydaje się w kadrze za duży lub za mały, analiza zostaje przerwana. Nagrywanie z boku z odległości 8–10 m daje właściwą wielkość.',
      },
      orientation: {
        question: 'Jak trzymać telefon?',
        option0: 'Poziomo, na wysokości klatki piersiowej, na statywie lub stabilnej podporze.',
        option1: 'Pionowo, żeby cały koń zmieścił się od głowy po kopyta.',
        explanation:
          'W poziomie koń ma miejsce, by przejść przez kadr, a każde przejście trwa wystarczająco długo. Stabilna kamera na wysokości klatki piersiowej zapobiega zniekształconym kątom.',
      },
      environment: {
        question: 'Co może być widoczne w obrazie podczas przejść?',
        option0: 'Tylko analizowany koń, w dobrym świetle, bez niczego, co przechodzi przed nim.',
        option1: 'Inne konie nie przeszkadzają, dopóki pozostają w tle.',
        explanation:
          'Inne konie mogą zmylić wykrywanie, a ludzie, ogrodzenia czy przedmioty przed koniem zasłaniają punkty ciała. Pomaga też jednolite tło kontrastujące z maścią.',
      },
      autoCut: {
        question: 'Jak nagrywasz dwa przejścia?',
        option0:
          'W jednym filmie: zacznij nagrywać, a potem niech koń wejdzie z jednej strony, przejdzie i wyjdzie po drugiej, wróci z tej strony, przejdzie z powrotem i wyjdzie. Masz do 2 minut.',
        option1: 'Przerwać nagrywanie po każdym przejściu i zrobić osobny film dla każdego z nich.',
        explanation:
          'Po prostu zostaw nagrywającą kamerę: jest czas, żeby przyprowadzić konia i wykonać oba przejścia. Analiza wstępna automatycznie zachowa potem tylko dwa przejścia, a jeśli film jest w porządku, możesz wysłać go do ostatecznej analizy.',
      },
    },
  },
} satisfies Dictionary;
