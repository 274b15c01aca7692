import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Kies minstens 2 analyses van dezelfde gang om te vergelijken',
    selectTwo: 'Kies minstens 2 analyses van hetzelfde paard en dezelfde gang om te vergelijken',
    only: 'alleen',
    cancelCompare: 'Annuleren',
    compareMode: 'Vergelijken',
    compareSelected: 'Vergelijken ({count})',
    advancedView: 'Geavanceerde weergave',
    title: 'Analyses vergelijken',
    pageTitle: 'Vergelijking: {name}',
    analysesCount: '{count} analyses',
    overTime: 'In de loop van de tijd',
    overTimeDescription:
      'De bevindingen van elke analyse, de oudste eerst. Druk op een datum om die te vergelijken met de analyse ervoor.',
    comparing: 'Vergelijking',
    earlier: 'Eerder',
    later: 'Later',
    conditionsDiffer: 'Opgenomen onder verschillende omstandigheden',
    conditionsDifferDescription:
      'Ondergrond, opwarmen, beslag of een diagnostische test kunnen de beweging op zich al veranderen: houd daar rekening mee bij het lezen van de veranderingen.',
    conditionsNone: 'Er zijn geen opnameomstandigheden opgegeven.',
    pairTitle: 'Naast elkaar',
    openAnalysis: 'Analyse openen',
    measurements: 'Metingen',
    measurementsDescription:
      'De waarden van beide analyses en hoe ze veranderden. Een pijl markeert een verandering die groter is dan de gebruikelijke variatie tussen opnames.',
    change: 'Verandering',
    rangePct: 'Verschil (% van het bereik)',
    recording: 'Opname',
    error: 'Fout',
    labels: {
      fps: 'Beelden per seconde',
      frontLegs: 'Voorbenen',
      hindLegs: 'Achterbenen',
      rom: 'Bewegingsbereik',
      gaitMetrics: 'Ritme van de gang',
      jointStatistics: 'Bewegingsbereik van de gewrichten',
      headNoseAngle: 'Hoofd-neushoek',
      headWitherAngle: 'Hoofd-schofthoek',
      rhythmRegularity: 'Regelmaat van het ritme',
      diagonalSyncRatio: 'Diagonale synchronie',
      lateralAsyncRatio: 'Laterale asynchronie',
      leftFrontStance: 'Steunfase linksvoor',
      rightFrontStance: 'Steunfase rechtsvoor',
      asymmetry: 'Asymmetrie',
      difference: 'Verschil',
      stats: {
        mean: 'Gemiddelde',
        median: 'Mediaan',
        stdDev: 'Standaardafwijking',
        min: 'Minimum',
        max: 'Maximum',
      },
      metrics: {
        open: 'Meest geopend',
        closed: 'Meest gebogen',
        range: 'Bereik',
      },
    },
    insights: {
      title: 'Wat er veranderd is',
      trends: {
        improved: 'Verbeterd',
        worsened: 'Verslechterd',
        mixed: 'Wisselend',
        unchanged: 'Onveranderd',
        noData: 'Te weinig gegevens',
      },
      subjects: {
        head: 'hoofdhouding',
        pelvis: 'bekkenbeweging',
        reachFront: 'reikwijdte van de voorbenen',
        reachHind: 'reikwijdte van de achterbenen',
      },
      levels: {
        none: 'geen duidelijk',
        moderate: 'een mogelijk',
        severe: 'een duidelijk',
      },
      grades: {
        none: 'niet duidelijk',
        moderate: 'onzeker',
        severe: 'duidelijk',
      },
      pairLegs: {
        front: 'de voorbenen',
        hind: 'de achterbenen',
      },
      finding: {
        noData: '{subject}: te weinig gegevens in een van de twee analyses om te vergelijken.',
        stillNone: '{subject}: nog steeds geen duidelijk verschil.',
        appeared: '{subject}: er is {level} verschil ontstaan bij {leg}.',
        resolved: '{subject}: het verschil bij {leg} is niet meer te zien.',
        sideChanged: '{subject}: het verschil is verschoven van {previousLeg} naar {leg} ({level}).',
        unchanged: '{subject}: {level} verschil bij {leg}, zoals eerder.',
        decreased: '{subject}: het verschil bij {leg} ging van {from} naar {to}.',
        increased: '{subject}: het verschil bij {leg} ging van {from} naar {to}.',
      },
      headline: {
        improved: 'Vergeleken met de analyse van {date} toont {name} tekenen van verbetering.',
        worsened: 'Vergeleken met de analyse van {date} toont {name} grotere verschillen.',
        mixed:
          'Vergeleken met de analyse van {date} zijn sommige bevindingen van {name} verbeterd en andere niet.',
        unchanged: 'Vergeleken met de analyse van {date} beweegt {name} ongeveer hetzelfde.',
        noData:
          'Vergeleken met de analyse van {date} zijn er te weinig gegevens om te zeggen hoe {name} veranderd is.',
      },
      period: {
        improved: 'Over {count} analyses sinds {date} gingen de bevindingen van {from} naar {to}.',
        worsened: 'Over {count} analyses sinds {date} gingen de bevindingen van {from} naar {to}.',
        unchanged: 'Over {count} analyses sinds {date} bleven de bevindingen gelijk: {to}.',
      },
      overall: {
        none: 'geen duidelijke bevindingen',
        mild: 'lichte bevindingen',
        moderate: 'bevindingen om na te gaan',
        severe: 'duidelijke bevindingen',
      },
      nextSteps: {
        vet: 'We raden aan om {name} door een dierenarts te laten nakijken en hem beide analyses te laten zien.',
        confirm: 'Neem over een paar weken nog een analyse op om de verbetering te bevestigen.',
        monitor: 'Blijf af en toe opnemen: een reeks analyses toont veranderingen vroeg.',
      },
      notes: {
        sameDay:
          'De twee analyses liggen minder dan een dag uit elkaar: de verschillen zeggen misschien meer over het moment dan over een trend.',
        lessReliable:
          'Een van de twee analyses heeft een waarschuwing of een lage videokwaliteit, dus deze vergelijking is minder betrouwbaar.',
        sideChanged:
          'Een bevinding is tussen de twee analyses van kant gewisseld: dat gebeurt bij lichte bevindingen en is een nieuwe opname waard.',
      },
    },
  },
} satisfies Dictionary;
