import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Välj minst 2 analyser av samma gångart för att jämföra',
    selectTwo: 'Välj minst 2 analyser av samma häst och gångart för att jämföra',
    only: 'endast',
    cancelCompare: 'Avbryt',
    compareMode: 'Jämför',
    compareSelected: 'Jämför ({count})',
    advancedView: 'Avancerad vy',
    title: 'Jämför analyser',
    pageTitle: 'Jämförelse: {name}',
    analysesCount: '{count} analyser',
    overTime: 'Över tid',
    overTimeDescription:
      'Fynden i varje analys, den äldsta först. Tryck på ett datum för att jämföra det med analysen före.',
    comparing: 'Jämför',
    earlier: 'Tidigare',
    later: 'Senare',
    conditionsDiffer: 'Inspelade under olika förhållanden',
    conditionsDifferDescription:
      'Underlag, uppvärmning, skoning eller ett diagnostiskt test kan i sig ändra rörelsen: tänk på det när du läser förändringarna.',
    conditionsNone: 'Inga inspelningsförhållanden angavs.',
    pairTitle: 'Sida vid sida',
    openAnalysis: 'Öppna analysen',
    measurements: 'Mätvärden',
    measurementsDescription:
      'Värdena i båda analyserna och hur de förändrades. En pil markerar en förändring som är större än den vanliga variationen mellan inspelningar.',
    change: 'Förändring',
    rangePct: 'Skillnad (% av omfånget)',
    recording: 'Inspelning',
    error: 'Fel',
    labels: {
      fps: 'Bilder per sekund',
      frontLegs: 'Frambenen',
      hindLegs: 'Bakbenen',
      rom: 'Rörelseomfång',
      gaitMetrics: 'Gångartens rytm',
      jointStatistics: 'Ledernas rörelseomfång',
      headNoseAngle: 'Huvud–nos-vinkel',
      headWitherAngle: 'Huvud–manke-vinkel',
      rhythmRegularity: 'Rytmens regelbundenhet',
      diagonalSyncRatio: 'Diagonal synkronitet',
      lateralAsyncRatio: 'Lateral asynkronitet',
      leftFrontStance: 'Stöd vänster framben',
      rightFrontStance: 'Stöd höger framben',
      asymmetry: 'Asymmetri',
      difference: 'Skillnad',
      stats: {
        mean: 'Medelvärde',
        median: 'Median',
        stdDev: 'Standardavvikelse',
        min: 'Minimum',
        max: 'Maximum',
      },
      metrics: {
        open: 'Mest öppen',
        closed: 'Mest böjd',
        range: 'Omfång',
      },
    },
    insights: {
      title: 'Vad som har förändrats',
      trends: {
        improved: 'Bättre',
        worsened: 'Sämre',
        mixed: 'Blandat',
        unchanged: 'Oförändrat',
        noData: 'För lite data',
      },
      subjects: {
        head: 'huvudhållning',
        pelvis: 'bäckenrörelse',
        reachFront: 'frambenens räckvidd',
        reachHind: 'bakbenens räckvidd',
      },
      levels: {
        none: 'ingen tydlig',
        moderate: 'en möjlig',
        severe: 'en tydlig',
      },
      grades: {
        none: 'inte tydlig',
        moderate: 'osäker',
        severe: 'tydlig',
      },
      pairLegs: {
        front: 'frambenen',
        hind: 'bakbenen',
      },
      finding: {
        noData: '{subject}: för lite data i en av de två analyserna för att jämföra.',
        stillNone: '{subject}: fortfarande ingen tydlig skillnad.',
        appeared: '{subject}: {level} skillnad har uppstått som gäller {leg}.',
        resolved: '{subject}: skillnaden som gällde {leg} syns inte längre.',
        sideChanged: '{subject}: skillnaden har flyttat från {previousLeg} till {leg} ({level}).',
        unchanged: '{subject}: {level} skillnad som gäller {leg}, som tidigare.',
        decreased: '{subject}: skillnaden som gäller {leg} har gått från {from} till {to}.',
        increased: '{subject}: skillnaden som gäller {leg} har ökat från {from} till {to}.',
      },
      headline: {
        improved: 'Jämfört med analysen från {date} visar {name} tecken på förbättring.',
        worsened: 'Jämfört med analysen från {date} visar {name} större skillnader.',
        mixed:
          'Jämfört med analysen från {date} har några av fynden hos {name} blivit bättre och andra inte.',
        unchanged: 'Jämfört med analysen från {date} rör sig {name} ungefär likadant.',
        noData:
          'Jämfört med analysen från {date} finns det för lite data för att säga hur {name} har förändrats.',
      },
      period: {
        improved: 'Över {count} analyser sedan {date} gick fynden från {from} till {to}.',
        worsened: 'Över {count} analyser sedan {date} gick fynden från {from} till {to}.',
        unchanged: 'Över {count} analyser sedan {date} har fynden varit desamma: {to}.',
      },
      overall: {
        none: 'inga tydliga fynd',
        mild: 'lätta fynd',
        moderate: 'fynd att undersöka',
        severe: 'tydliga fynd',
      },
      nextSteps: {
        vet: 'Vi rekommenderar att {name} undersöks av en veterinär och att du visar veterinären båda analyserna.',
        confirm: 'Spela in en ny analys om några veckor för att bekräfta förbättringen.',
        monitor: 'Fortsätt spela in då och då: en serie analyser visar förändringar tidigt.',
      },
      notes: {
        sameDay:
          'De två analyserna spelades in med mindre än ett dygns mellanrum: skillnaderna speglar kanske mer stunden än en trend.',
        lessReliable:
          'En av de två analyserna har en varning eller låg videokvalitet, så den här jämförelsen är mindre tillförlitlig.',
        sideChanged:
          'Ett fynd har bytt sida mellan de två analyserna: det händer med lätta fynd och är värt en ny inspelning.',
      },
    },
  },
} satisfies Dictionary;
