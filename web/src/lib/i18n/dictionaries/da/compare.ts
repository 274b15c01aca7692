import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Vælg mindst 2 analyser af samme gangart for at sammenligne',
    selectTwo: 'Vælg mindst 2 analyser af samme hest og gangart for at sammenligne',
    only: 'kun',
    cancelCompare: 'Annuller',
    compareMode: 'Sammenlign',
    compareSelected: 'Sammenlign ({count})',
    advancedView: 'Avanceret visning',
    title: 'Sammenlign analyser',
    pageTitle: 'Sammenligning: {name}',
    analysesCount: '{count} analyser',
    overTime: 'Over tid',
    overTimeDescription:
      'Fundene i hver analyse, den ældste først. Tryk på en dato for at sammenligne den med analysen før.',
    comparing: 'Sammenligner',
    earlier: 'Tidligere',
    later: 'Senere',
    conditionsDiffer: 'Optaget under forskellige forhold',
    conditionsDifferDescription:
      'Underlag, opvarmning, beslag eller en diagnostisk test kan i sig selv ændre bevægelsen: husk det, når du læser ændringerne.',
    conditionsNone: 'Der er ikke angivet nogen optageforhold.',
    pairTitle: 'Side om side',
    openAnalysis: 'Åbn analyse',
    measurements: 'Målinger',
    measurementsDescription:
      'Værdierne i begge analyser og hvordan de ændrede sig. En pil markerer en ændring, der er større end den sædvanlige variation mellem optagelser.',
    change: 'Ændring',
    rangePct: 'Forskel (% af udsvinget)',
    recording: 'Optagelse',
    error: 'Fejl',
    labels: {
      fps: 'Billeder pr. sekund',
      frontLegs: 'Forben',
      hindLegs: 'Bagben',
      rom: 'Bevægeudslag',
      gaitMetrics: 'Gangartens rytme',
      jointStatistics: 'Leddenes bevægeudslag',
      headNoseAngle: 'Hoved–næse-vinkel',
      headWitherAngle: 'Hoved–manke-vinkel',
      rhythmRegularity: 'Rytmens regelmæssighed',
      diagonalSyncRatio: 'Diagonal synkronitet',
      lateralAsyncRatio: 'Lateral asynkronitet',
      leftFrontStance: 'Støtte venstre forben',
      rightFrontStance: 'Støtte højre forben',
      asymmetry: 'Asymmetri',
      difference: 'Forskel',
      stats: {
        mean: 'Gennemsnit',
        median: 'Median',
        stdDev: 'Standardafvigelse',
        min: 'Minimum',
        max: 'Maksimum',
      },
      metrics: {
        open: 'Mest åben',
        closed: 'Mest bøjet',
        range: 'Udslag',
      },
    },
    insights: {
      title: 'Hvad der har ændret sig',
      trends: {
        improved: 'Forbedret',
        worsened: 'Forværret',
        mixed: 'Blandet',
        unchanged: 'Uændret',
        noData: 'For få data',
      },
      subjects: {
        head: 'hovedholdning',
        pelvis: 'bækkenbevægelse',
        reachFront: 'forbenenes rækkevidde',
        reachHind: 'bagbenenes rækkevidde',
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
        front: 'forbenene',
        hind: 'bagbenene',
      },
      finding: {
        noData: '{subject}: for få data i en af de to analyser til at sammenligne.',
        stillNone: '{subject}: stadig ingen tydelig forskel.',
        appeared: '{subject}: der er opstået {level} forskel, som involverer {leg}.',
        resolved: '{subject}: forskellen, der involverede {leg}, ses ikke længere.',
        sideChanged: '{subject}: forskellen er flyttet fra {previousLeg} til {leg} ({level}).',
        unchanged: '{subject}: {level} forskel, som involverer {leg}, som før.',
        decreased: '{subject}: forskellen, der involverer {leg}, er gået fra {from} til {to}.',
        increased: '{subject}: forskellen, der involverer {leg}, er steget fra {from} til {to}.',
      },
      headline: {
        improved: 'Sammenlignet med analysen fra {date} viser {name} tegn på bedring.',
        worsened: 'Sammenlignet med analysen fra {date} viser {name} større forskelle.',
        mixed:
          'Sammenlignet med analysen fra {date} er nogle af fundene hos {name} blevet bedre og andre ikke.',
        unchanged: 'Sammenlignet med analysen fra {date} bevæger {name} sig omtrent ens.',
        noData:
          'Sammenlignet med analysen fra {date} er der for få data til at sige, hvordan {name} har ændret sig.',
      },
      period: {
        improved: 'Over {count} analyser siden {date} gik fundene fra {from} til {to}.',
        worsened: 'Over {count} analyser siden {date} gik fundene fra {from} til {to}.',
        unchanged: 'Over {count} analyser siden {date} er fundene forblevet de samme: {to}.',
      },
      overall: {
        none: 'ingen tydelige fund',
        mild: 'lette fund',
        moderate: 'fund, der bør undersøges',
        severe: 'tydelige fund',
      },
      nextSteps: {
        vet: 'Vi anbefaler, at {name} bliver undersøgt af en dyrlæge, og at du viser dyrlægen begge analyser.',
        confirm: 'Optag en ny analyse om et par uger for at bekræfte bedringen.',
        monitor: 'Bliv ved med at optage af og til: en række analyser viser ændringer tidligt.',
      },
      notes: {
        sameDay:
          'De to analyser er optaget med under et døgns mellemrum: forskellene afspejler måske mere øjeblikket end en tendens.',
        lessReliable:
          'En af de to analyser har en advarsel eller lav videokvalitet, så denne sammenligning er mindre pålidelig.',
        sideChanged:
          'Et fund har skiftet side mellem de to analyser: det sker med lette fund og er en ny optagelse værd.',
      },
    },
  },
} satisfies Dictionary;
