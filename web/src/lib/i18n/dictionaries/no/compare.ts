import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Velg minst 2 analyser av samme gangart for å sammenligne',
    selectTwo: 'Velg minst 2 analyser av samme hest og gangart for å sammenligne',
    only: 'kun',
    cancelCompare: 'Avbryt',
    compareMode: 'Sammenlign',
    compareSelected: 'Sammenlign ({count})',
    advancedView: 'Avansert visning',
    title: 'Sammenlign analyser',
    pageTitle: 'Sammenligning: {name}',
    analysesCount: '{count} analyser',
    overTime: 'Over tid',
    overTimeDescription:
      'Funnene i hver analyse, den eldste først. Trykk på en dato for å sammenligne den med analysen før.',
    comparing: 'Sammenligner',
    earlier: 'Tidligere',
    later: 'Senere',
    conditionsDiffer: 'Tatt opp under ulike forhold',
    conditionsDifferDescription:
      'Underlag, oppvarming, skoing eller en diagnostisk test kan i seg selv endre bevegelsen: husk det når du leser endringene.',
    conditionsNone: 'Ingen opptaksforhold ble oppgitt.',
    pairTitle: 'Side om side',
    openAnalysis: 'Åpne analysen',
    measurements: 'Målinger',
    measurementsDescription:
      'Verdiene i begge analysene og hvordan de endret seg. En pil markerer en endring som er større enn den vanlige variasjonen mellom opptak.',
    change: 'Endring',
    rangePct: 'Forskjell (% av utslaget)',
    recording: 'Opptak',
    error: 'Feil',
    labels: {
      fps: 'Bilder per sekund',
      frontLegs: 'Forbein',
      hindLegs: 'Bakbein',
      rom: 'Bevegelsesutslag',
      gaitMetrics: 'Gangartens rytme',
      jointStatistics: 'Leddenes bevegelsesutslag',
      headNoseAngle: 'Hode–nese-vinkel',
      headWitherAngle: 'Hode–manke-vinkel',
      rhythmRegularity: 'Rytmens regelmessighet',
      diagonalSyncRatio: 'Diagonal synkronitet',
      lateralAsyncRatio: 'Lateral asynkronitet',
      leftFrontStance: 'Støtte venstre forbein',
      rightFrontStance: 'Støtte høyre forbein',
      asymmetry: 'Asymmetri',
      difference: 'Forskjell',
      stats: {
        mean: 'Gjennomsnitt',
        median: 'Median',
        stdDev: 'Standardavvik',
        min: 'Minimum',
        max: 'Maksimum',
      },
      metrics: {
        open: 'Mest åpen',
        closed: 'Mest bøyd',
        range: 'Utslag',
      },
    },
    insights: {
      title: 'Hva som har endret seg',
      trends: {
        improved: 'Bedre',
        worsened: 'Verre',
        mixed: 'Blandet',
        unchanged: 'Uendret',
        noData: 'For lite data',
      },
      subjects: {
        head: 'hodeholdning',
        pelvis: 'bekkenbevegelse',
        reachFront: 'forbeinas rekkevidde',
        reachHind: 'bakbeinas rekkevidde',
      },
      levels: {
        none: 'ingen tydelig',
        moderate: 'en mulig',
        severe: 'en tydelig',
      },
      grades: {
        none: 'ikke tydelig',
        moderate: 'usikker',
        severe: 'tydelig',
      },
      pairLegs: {
        front: 'forbeina',
        hind: 'bakbeina',
      },
      finding: {
        noData: '{subject}: for lite data i en av de to analysene til å sammenligne.',
        stillNone: '{subject}: fortsatt ingen tydelig forskjell.',
        appeared: '{subject}: det har oppstått {level} forskjell som gjelder {leg}.',
        resolved: '{subject}: forskjellen som gjaldt {leg}, ses ikke lenger.',
        sideChanged: '{subject}: forskjellen har flyttet seg fra {previousLeg} til {leg} ({level}).',
        unchanged: '{subject}: {level} forskjell som gjelder {leg}, som før.',
        decreased: '{subject}: forskjellen som gjelder {leg}, har gått fra {from} til {to}.',
        increased: '{subject}: forskjellen som gjelder {leg}, har økt fra {from} til {to}.',
      },
      headline: {
        improved: 'Sammenlignet med analysen fra {date} viser {name} tegn på bedring.',
        worsened: 'Sammenlignet med analysen fra {date} viser {name} større forskjeller.',
        mixed:
          'Sammenlignet med analysen fra {date} har noen av funnene hos {name} blitt bedre og andre ikke.',
        unchanged: 'Sammenlignet med analysen fra {date} beveger {name} seg omtrent likt.',
        noData:
          'Sammenlignet med analysen fra {date} er det for lite data til å si hvordan {name} har endret seg.',
      },
      period: {
        improved: 'Over {count} analyser siden {date} gikk funnene fra {from} til {to}.',
        worsened: 'Over {count} analyser siden {date} gikk funnene fra {from} til {to}.',
        unchanged: 'Over {count} analyser siden {date} har funnene vært de samme: {to}.',
      },
      overall: {
        none: 'ingen tydelige funn',
        mild: 'lette funn',
        moderate: 'funn som bør undersøkes',
        severe: 'tydelige funn',
      },
      nextSteps: {
        vet: 'Vi anbefaler at {name} blir undersøkt av en veterinær, og at du viser veterinæren begge analysene.',
        confirm: 'Ta opp en ny analyse om noen uker for å bekrefte bedringen.',
        monitor: 'Fortsett å ta opp av og til: en rekke analyser viser endringer tidlig.',
      },
      notes: {
        sameDay:
          'De to analysene er tatt opp med under ett døgns mellomrom: forskjellene gjenspeiler kanskje mer øyeblikket enn en trend.',
        lessReliable:
          'En av de to analysene har en advarsel eller lav videokvalitet, så denne sammenligningen er mindre pålitelig.',
        sideChanged:
          'Et funn har byttet side mellom de to analysene: det skjer med lette funn og er verdt et nytt opptak.',
      },
    },
  },
} satisfies Dictionary;
