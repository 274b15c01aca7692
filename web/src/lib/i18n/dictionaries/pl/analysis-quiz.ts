import type { Dictionary } from '../../dictionary';

export default {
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
