import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Wybierz co najmniej 2 analizy tego samego chodu, aby je porównać',
    selectTwo: 'Wybierz co najmniej 2 analizy tego samego konia i chodu, aby je porównać',
    only: 'tylko',
    cancelCompare: 'Anuluj',
    compareMode: 'Porównaj',
    compareSelected: 'Porównaj ({count})',
    advancedView: 'Widok zaawansowany',
    title: 'Porównaj analizy',
    pageTitle: 'Porównanie: {name}',
    analysesCount: 'Analizy: {count}',
    overTime: 'W czasie',
    overTimeDescription:
      'Wyniki każdej analizy, od najstarszej. Naciśnij datę, aby porównać ją z poprzednią analizą.',
    comparing: 'Porównanie',
    earlier: 'Wcześniejsza',
    later: 'Późniejsza',
    conditionsDiffer: 'Nagrane w różnych warunkach',
    conditionsDifferDescription:
      'Podłoże, rozgrzewka, kucie lub test diagnostyczny mogą same zmienić ruch: weź to pod uwagę, czytając zmiany.',
    conditionsNone: 'Nie podano warunków nagrania.',
    pairTitle: 'Obok siebie',
    openAnalysis: 'Otwórz analizę',
    measurements: 'Pomiary',
    measurementsDescription:
      'Wartości obu analiz i to, jak się zmieniły. Strzałka oznacza zmianę większą niż zwykła zmienność między nagraniami.',
    change: 'Zmiana',
    rangePct: 'Różnica (% zakresu)',
    recording: 'Nagranie',
    error: 'Błąd',
    labels: {
      fps: 'Klatki na sekundę',
      frontLegs: 'Kończyny przednie',
      hindLegs: 'Kończyny tylne',
      rom: 'Zakres ruchu',
      gaitMetrics: 'Rytm chodu',
      jointStatistics: 'Zakres ruchu stawów',
      headNoseAngle: 'Kąt głowa–nos',
      headWitherAngle: 'Kąt głowa–kłąb',
      rhythmRegularity: 'Regularność rytmu',
      diagonalSyncRatio: 'Synchronia diagonalna',
      lateralAsyncRatio: 'Asynchronia boczna',
      leftFrontStance: 'Podparcie lewej przedniej',
      rightFrontStance: 'Podparcie prawej przedniej',
      asymmetry: 'Asymetria',
      difference: 'Różnica',
      stats: {
        mean: 'Średnia',
        median: 'Mediana',
        stdDev: 'Odchylenie standardowe',
        min: 'Minimum',
        max: 'Maksimum',
      },
      metrics: {
        open: 'Największe otwarcie',
        closed: 'Największe zgięcie',
        range: 'Zakres',
      },
    },
    insights: {
      title: 'Co się zmieniło',
      trends: {
        improved: 'Poprawa',
        worsened: 'Pogorszenie',
        mixed: 'Różnie',
        unchanged: 'Bez zmian',
        noData: 'Za mało danych',
      },
      subjects: {
        head: 'ułożenie głowy',
        pelvis: 'ruch miednicy',
        reachFront: 'wykrok kończyn przednich',
        reachHind: 'wykrok kończyn tylnych',
      },
      levels: {
        none: 'nieistotna',
        moderate: 'możliwa',
        severe: 'wyraźna',
      },
      grades: {
        none: 'nieistotnej',
        moderate: 'niepewnej',
        severe: 'wyraźnej',
      },
      pairLegs: {
        front: 'kończyn przednich',
        hind: 'kończyn tylnych',
      },
      finding: {
        noData: '{subject}: za mało danych w jednej z dwóch analiz, aby porównać.',
        stillNone: '{subject}: nadal brak istotnej różnicy.',
        appeared: '{subject}: pojawiła się {level} różnica dotycząca {leg}.',
        resolved: '{subject}: różnica dotycząca {leg} nie jest już widoczna.',
        sideChanged: '{subject}: różnica przeniosła się z {previousLeg} na {leg} (poziom: {level}).',
        unchanged: '{subject}: {level} różnica dotycząca {leg}, jak poprzednio.',
        decreased: '{subject}: różnica dotycząca {leg} zmalała z {from} do {to}.',
        increased: '{subject}: różnica dotycząca {leg} wzrosła z {from} do {to}.',
      },
      headline: {
        improved: 'W porównaniu z analizą z {date} {name} wykazuje oznaki poprawy.',
        worsened: 'W porównaniu z analizą z {date} {name} wykazuje większe różnice.',
        mixed: 'W porównaniu z analizą z {date} niektóre wyniki {name} się poprawiły, a inne nie.',
        unchanged: 'W porównaniu z analizą z {date} {name} porusza się mniej więcej tak samo.',
        noData:
          'W porównaniu z analizą z {date} jest za mało danych, aby powiedzieć, jak zmienił się {name}.',
      },
      period: {
        improved: 'W {count} analizach od {date} wyniki zmieniły się z {from} na {to}.',
        worsened: 'W {count} analizach od {date} wyniki zmieniły się z {from} na {to}.',
        unchanged: 'W {count} analizach od {date} wyniki pozostały takie same: {to}.',
      },
      overall: {
        none: 'brak istotnych wyników',
        mild: 'łagodne wyniki',
        moderate: 'wyniki do sprawdzenia',
        severe: 'wyraźne wyniki',
      },
      nextSteps: {
        vet: 'Zalecamy, aby {name} został zbadany przez weterynarza, któremu warto pokazać obie analizy.',
        confirm: 'Nagraj kolejną analizę za kilka tygodni, aby potwierdzić poprawę.',
        monitor: 'Nagrywaj od czasu do czasu: seria analiz wcześnie pokazuje zmiany.',
      },
      notes: {
        sameDay:
          'Obie analizy nagrano w odstępie krótszym niż dzień: różnice mogą odzwierciedlać chwilę, a nie trend.',
        lessReliable:
          'Jedna z dwóch analiz ma ostrzeżenie lub niską jakość wideo, więc to porównanie jest mniej wiarygodne.',
        sideChanged:
          'Jeden z wyników zmienił stronę między analizami: zdarza się to przy łagodnych wynikach i warto nagrać ponownie.',
      },
    },
  },
} satisfies Dictionary;
