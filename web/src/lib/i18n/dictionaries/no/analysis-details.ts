import type { Dictionary } from '../../dictionary';

export default {
  analysisDetails: {
    errorCodes: {
      E_VIDEO_DOWNLOAD: 'Vi kunne ikke motta videoen. Prøv å sende den på nytt.',
      E_VIDEO_UNREADABLE: 'Denne videoen kunne ikke leses. Prøv en annen video.',
      E_BACKGROUND_LOW_CONTRAST:
        'Hesten glir inn i bakgrunnen i en del av videoen, så bena dens kan ikke følges pålitelig. Film på nytt foran en bakgrunn som skiller seg fra hesten.',
      E_VIDEO_TOO_DARK:
        'Videoen er for mørk til å følge hestens ben. Film på nytt i dagslys eller på et godt opplyst sted, så hesten og bena dens trer tydelig frem.',
      E_PASS_LEGS_UNCLEAR:
        'Vi kunne ikke skille hestens venstre og høyre ben fra hverandre i denne videoen, så resultatene ville ikke vært pålitelige. Film på nytt med hovedlyskilden bak deg eller ved siden av deg, ikke bak hesten, så siden som vender mot kameraet er godt opplyst.',
      E_VIDEO_NO_STREAM: 'Denne filen inneholder ingen video. Velg en annen.',
      E_VIDEO_FPS_LOW: 'Bildefrekvensen i videoen er for lav. Film med 30 fps eller mer.',
      E_VIDEO_TOO_SHORT: 'Videoen er for kort. Film minst 5 sekunder.',
      E_VIDEO_TOO_LONG: 'Videoen er for lang. Kort den ned til 45 sekunder eller mindre.',
      E_VIDEO_RES_LOW: 'Oppløsningen i videoen er for lav. Film i HD (720p) eller høyere.',
      E_VIDEO_CONVERT: 'Vi kunne ikke behandle denne videoen. Prøv en annen.',
      E_FRAMING_TOO_CLOSE:
        'Hesten er for nær kameraet. Film med hesten lenger unna så hele kroppen er synlig.',
      E_FRAMING_TOO_FAR:
        'Hesten er for langt fra kameraet. Film med hesten nærmere så detaljer på kroppen er synlige.',
      E_PASS_VIDEO_SHORT: 'Videoen er for kort for analysen. Film en lengre video.',
      E_PASS_INSUFFICIENT: 'Kunne ikke oppdage nok kroppsdeler. Sørg for at hesten er godt synlig.',
      E_PASS_NO_HORSE: 'Ingen hest ble oppdaget i videoen. Sørg for at hesten er synlig.',
      E_PASS_NO_DIRECTION: 'Kunne ikke fastslå hestens retning. Sørg for at hesten går tvers over bildet.',
      E_PASS_DIRECTION_UNCLEAR: 'Kunne ikke fastslå hestens gangretning tydelig.',
      E_PASS_SINGLE:
        'Bare én passering ble oppdaget. Hesten må komme inn fra den ene siden, krysse og gå ut på den andre, så komme inn igjen fra den siden, krysse tilbake og gå ut, slik at begge sider av hesten blir filmet.',
      E_PASS_HORSE_STOPPED:
        'Det ser ut som hesten stopper under en passering. Den må fortsette å bevege seg uten å stoppe til den har forlatt bildet.',
      E_PASS_SPEED_MISMATCH:
        'Det ser ut som hesten beveger seg i en annen gangart eller fart i de to passeringene (for eksempel i skritt den ene veien og i trav tilbake). Den må holde samme gangart og fart i begge passeringene.',
      E_PASS_LUNGING:
        'Det ser ut som hesten beveger seg i en sirkel (for eksempel i longe): den passerer én gang nær kameraet og én gang langt fra det. Film to rette passeringer foran kameraet, på samme avstand, én i hver retning.',
      E_CONFIG_NOT_FOUND: 'Noe gikk galt hos oss. Prøv igjen eller kontakt kundestøtte.',
      E_CONFIG_LOAD: 'Noe gikk galt hos oss. Prøv igjen eller kontakt kundestøtte.',
      E_CONFIG_FIX: 'Noe gikk galt hos oss. Prøv igjen eller kontakt kundestøtte.',
      E_DLC_PROCESSING: 'Vi kunne ikke analysere denne videoen. Prøv igjen.',
      E_NO_CSV: 'Vi kunne ikke fullføre analysen. Prøv igjen.',
      E_ANALYSIS_DATA: 'Vi kunne ikke fullføre analysen. Prøv igjen.',
      E_UPLOAD: 'Kunne ikke lagre analyseresultatene. Prøv igjen.',
      E_UPLOAD_EMPTY: 'Ingen analyseresultater ble lagret. Prøv igjen.',
      E_GPU_UNAVAILABLE: 'Vi hadde et midlertidig problem. Prøv igjen.',
      E_UPLOAD_RESULTS: 'Feil ved lagring av analyseresultatene. Prøv igjen.',
      E_UNEXPECTED: 'Det oppstod en uventet feil. Prøv igjen eller kontakt kundestøtte.',
    },
    insights: {
      summaryTitle: 'Hva analysen sier',
      sectionTitles: {
        headBobbing: 'Resultater for hode og bekken',
        legReach: 'Resultater for beinas amplitude',
        joints: 'Resultater for leddvinkler',
      },
      askAi: 'Spør KI',
      openTab: 'Se detaljer',
      actions: {
        newAnalysis: 'Ny analyse',
        compare: 'Sammenlign analyser',
      },
      yourHorse: 'hesten din',
      legs: {
        leftFront: 'venstre forbein',
        rightFront: 'høyre forbein',
        leftHind: 'venstre bakbein',
        rightHind: 'høyre bakbein',
      },
      pairs: {
        front: 'forbeina',
        hind: 'bakbeina',
        both: 'for- og bakbeina',
      },
      areas: {
        headBobbing: 'Hode og bekken',
        legReach: 'Beinas rekkevidde',
        joints: 'Leddvinkler',
      },
      head: {
        intro:
          'En hest som kjenner ubehag i et bein, prøver å belaste det mindre: den løfter hodet når et ømt forbein settes ned, og bekkenet beveger seg ujevnt når et bakbein gjør vondt. Her sammenligner vi disse bevegelsene mellom venstre og høyre side.',
        frontSound: '{name} bærer hodet jevnt på begge forbeina.',
        front: {
          moderate:
            '{name} løfter hodet litt mer når {leg} står på bakken. Det kan være et tegn på ubehag i det beinet, men det er ikke sikkert: det er verdt å se nærmere på.',
          severe:
            '{name} løfter hodet tydelig mer når {leg} står på bakken. Det er et typisk tegn på ubehag i det beinet: det er verdt å få det undersøkt.',
        },
        frontNoSide:
          '{name} bærer hodet ujevnt mellom de to forbeina, men det er ikke tydelig hvilket bein det gjelder.',
        frontValue:
          'Forskjell venstre–høyre: {diff}° i vinkelen mellom hode og manke ({leftValue}° ved støtte på venstre forbein, {rightValue}° ved støtte på høyre forbein).',
        frontDifference: 'Forskjell venstre–høyre: {diff}° i vinkelen mellom hode og manke.',
        frontValuePct:
          'Forskjell venstre–høyre: {si} % av hvor mye vinkelen mellom hode og manke endrer seg i hvert steg.',
        verticalAgrees: 'Også hodets opp- og nedbevegelse peker mot {leg}, noe som gjør funnet tydeligere.',
        verticalOther:
          'Hodets opp- og nedbevegelse peker heller mot {leg}: film igjen for å se hva som gjentar seg.',
        verticalOnly:
          'Det vises i hodets opp- og nedbevegelse, som peker mot {leg}; vinkelen mellom hode og manke er jevn.',
        verticalEven: 'Hodets opp- og nedbevegelse er derimot jevn.',
        hindSound: 'Bekkenet beveger seg jevnt på begge bakbeina.',
        hind: {
          moderate:
            'Bekkenet beveger seg litt mindre jevnt når {leg} står på bakken. Det kan være et tegn på ubehag i det beinet, men det er ikke sikkert: det er verdt å se nærmere på.',
          severe:
            'Bekkenet beveger seg tydelig ujevnt når {leg} står på bakken. Det er et typisk tegn på ubehag i det beinet: det er verdt å få det undersøkt.',
        },
        hindValue: 'Forskjell venstre–høyre: {si} % av bekkenets opp- og nedbevegelse.',
        hindImpact: 'Forskjellen vises når bakhoven settes ned.',
        hindPushOff: 'Forskjellen vises når bakhoven skyver fra.',
        hindBoth: 'Forskjellen vises både når bakhoven settes ned og når den skyver fra.',
        hindConfirm:
          'Funn i bakbeina er vanskeligere å se enn i forbeina: se på {name} i trav på rett linje for å bekrefte det.',
        hindWalk:
          'I skritt beveger bekkenet seg mindre enn i trav: et opptak der {name} traver, viser bakbeina tydeligere.',
      },
      compensation: {
        sameSide:
          'Funnene for {front} og {hind} ligger på samme side: det ene kan være hestens måte å kompensere for det andre på.',
        diagonal:
          'Funnene for {front} og {hind} ligger på motsatte sider: et ømt bakbein kan få hodet til å bevege seg som om forbeinet på den andre siden var rammet, og omvendt.',
      },
      reach: {
        intro:
          'En hest som skåner et bein, tar ofte kortere steg: det beinet svinger og åpner seg mindre enn det motsatte. Her sammenligner vi hvor langt hvert bein rekker, venstre mot høyre.',
        frontEven: 'Forbeina rekker omtrent like langt.',
        hindEven: 'Bakbeina rekker omtrent like langt.',
        uneven: {
          moderate:
            '{leg} rekker kortere enn det motsatte beinet (omtrent {diff}° mindre). Hesten tar kanskje kortere steg på den siden, men det er ikke sikkert: det er verdt å se nærmere på.',
          severe:
            '{leg} rekker tydelig kortere enn {other} (omtrent {diff}° mindre). Hesten tar sannsynligvis kortere steg på den siden: det er verdt å få det undersøkt.',
        },
        values: 'Gjennomsnittlig åpning: venstre {leftValue}°, høyre {rightValue}°.',
        openingOther:
          'Stegenes åpning peker heller mot {leg} (omtrent {diff}° mindre): film igjen for å se hva som gjentar seg.',
        swing: {
          front: {
            moderate:
              '{leg} svinger litt kortere bakover enn det motsatte beinet (omtrent {diff}° mindre). Hesten tar kanskje kortere steg på den siden, men det er ikke sikkert: det er verdt å se nærmere på.',
            severe:
              '{leg} svinger tydelig kortere bakover enn det motsatte beinet (omtrent {diff}° mindre). Hesten tar sannsynligvis kortere steg på den siden: det er verdt å få det undersøkt.',
          },
          hind: {
            moderate:
              '{leg} svinger litt kortere framover enn det motsatte beinet (omtrent {diff}° mindre). Hesten tar kanskje kortere steg på den siden, men det er ikke sikkert: det er verdt å se nærmere på.',
            severe:
              '{leg} svinger tydelig kortere framover enn det motsatte beinet (omtrent {diff}° mindre). Hesten tar sannsynligvis kortere steg på den siden: det er verdt å få det undersøkt.',
          },
          frontValues: 'Gjennomsnittlig sving bakover: venstre {leftValue}°, høyre {rightValue}°.',
          hindValues: 'Gjennomsnittlig sving framover: venstre {leftValue}°, høyre {rightValue}°.',
          hindTrot:
            'I trav er bakbeinas sving framover lettest å sammenligne, så denne forskjellen fortjener oppmerksomhet.',
        },
        noData: 'Det var ikke nok tydelige steg til å sammenligne hvor langt beina rekker.',
      },
      joints: {
        intro:
          'Hvert ledd åpnes og lukkes i hvert steg. Vi sammenligner leddene på venstre og høyre side og tar hensyn til hvor mye vinklene vanligvis varierer mellom to opptak av en frisk hest.',
        noData:
          'Leddvinklene kunne ikke sammenlignes: begge sidene av hesten må filmes, ved at den passerer kameraet én gang i hver retning.',
        measured: 'Vi har sammenlignet leddvinklene til {name} mellom venstre og høyre side.',
        colours: 'Grønt betyr innenfor den vanlige variasjonen, oransje en større forskjell enn vanlig.',
        allUsual: 'Alle forskjellene ligger innenfor den vanlige variasjonen mellom opptak.',
        opensLess:
          '{joint} åpner seg mindre enn på motsatt side: {diff}° mindre i den mest åpne stillingen (venstre {left}°, høyre {right}°).',
        foldsLess:
          '{joint} bøyer seg mindre enn på motsatt side: {diff}° mindre i den mest bøyde stillingen (venstre {left}°, høyre {right}°).',
        rangeLess:
          '{joint} beveger seg over et mindre utslag enn på motsatt side: {diff}° mindre (venstre {left}°, høyre {right}°).',
        fetlockDrop:
          '{joint} synker annerledes enn på motsatt side når beinet bærer vekt: {diff}° forskjell i det laveste punktet (venstre {left}°, høyre {right}°).',
        fetlockLift:
          '{joint} bøyer seg mindre enn på motsatt side når hoven løftes: {diff}° forskjell (venstre {left}°, høyre {right}°).',
        seenBefore:
          'Det er mer enn den vanlige variasjonen (omtrent ±{range}°) og er allerede sett {dates}: det gjentar seg.',
        beyondUsual:
          'Det er mer enn den vanlige variasjonen mellom opptak (omtrent ±{range}°): film {name} igjen for å se om det gjentar seg.',
        subjects: {
          left: {
            Shoulder: 'venstre bog',
            Elbow: 'venstre albue',
            Carpus: 'venstre framkne (karpus)',
            FrontFetlock: 'venstre fremre kodeledd',
            Hip: 'venstre hofte',
            Stifle: 'venstre kneledd',
            Hock: 'venstre haseledd',
            HindFetlock: 'venstre bakre kodeledd',
          },
          right: {
            Shoulder: 'høyre bog',
            Elbow: 'høyre albue',
            Carpus: 'høyre framkne (karpus)',
            FrontFetlock: 'høyre fremre kodeledd',
            Hip: 'høyre hofte',
            Stifle: 'høyre kneledd',
            Hock: 'høyre haseledd',
            HindFetlock: 'høyre bakre kodeledd',
          },
        },
      },
      notes: {
        quality:
          'Videokvaliteten er begrenset: se på resultatene som en pekepinn, og film igjen under bedre forhold hvis du kan.',
        qualityFewStrides:
          'Videokvaliteten er begrenset og bare noen få steg kunne måles: se på resultatene som en pekepinn, og film igjen med flere tydelige steg.',
        fewStrides:
          'Bare noen få steg kunne måles, så resultatene er mindre pålitelige: et lengre opptak gir et tydeligere bilde.',
        gait: {
          unknown: 'Gangarten ble ikke gjenkjent, så grensene for skritt ble brukt.',
          other: 'Analysen er laget for skritt og trav: i denne gangarten er resultatene mindre pålitelige.',
        },
        oneDirection:
          'Hesten ble filmet i bare én retning: for å sammenligne leddene på begge sider, film den mens den passerer kameraet én gang i hver retning.',
      },
      report: {
        headNone: 'Hode og bekken beveger seg jevnt: ingen tegn til halthet i disse bevegelsene.',
        headLegs: {
          moderate: 'Hode og bekken viser en tydelig asymmetri, som passer med halthet i {legs}.',
          severe: '{name} viser en markert asymmetri i hode og bekken, typisk for halthet i {legs}.',
        },
        headLeg: {
          moderate: '{name} viser i bevegelsen en mulig asymmetri i {leg}: det er verdt å se nærmere på.',
          severe: '{name} viser i bevegelsen en markert asymmetri i {leg}.',
        },
        headGeneric: '{name} beveger hodet eller bekkenet ujevnt, uten at det peker mot et bestemt bein.',
        reachNone: 'Beina rekker omtrent like langt på begge sider.',
        reachNoData: 'Det var ikke nok tydelige steg til å sammenligne hvor langt beina rekker.',
        reach: {
          moderate: '{pairs} rekker litt kortere på den ene siden: det er verdt å se nærmere på.',
          severe: '{pairs} rekker tydelig kortere på den ene siden.',
        },
        jointsRepeat:
          'Leddvinkler: en større forskjell venstre–høyre enn vanlig er allerede sett {dates}: den gjentar seg, så det er et tydelig funn.',
        jointsBeyond:
          'Leddvinkler: noen forskjeller venstre–høyre hos {name} er større enn den vanlige variasjonen mellom opptak.',
        jointsUsual:
          'Leddvinkler: forskjellene venstre–høyre ligger innenfor den vanlige variasjonen mellom opptak.',
        jointsNeutral: 'Disse leddmålingene vises som informasjon, uten vurdering.',
        historyHead: 'Et lignende funn i hodet er allerede sett {dates}.',
        historyPelvis: 'Et lignende funn i bekkenet er allerede sett {dates}.',
        historyReachFront: 'Et lignende funn i forbeinas rekkevidde er allerede sett {dates}.',
        historyReachHind: 'Et lignende funn i bakbeinas rekkevidde er allerede sett {dates}.',
      },
      cross: {
        headEvenOtherUneven:
          'I denne analysen beveger hode og bekken seg jevnt, men andre deler viser forskjeller ({areas}): det er verdt å se på dem også.',
        reachEvenHeadUneven:
          'Beina rekker jevnt, men hode og bekken viser en forskjell: se på den delen også.',
        reachUnevenHeadEven:
          'Hode og bekken beveger seg jevnt, men beinas rekkevidde er forskjellig: et kortere steg kan vise seg før hodet eller bekkenet viser noe.',
        otherUneven:
          'Beina rekker jevnt, men andre deler viser forskjeller ({areas}): det er verdt å se på dem også.',
        sectionEven: 'Ingenting i denne delen tyder på et problem, og de andre delene er også jevne.',
      },
      curiosity: {
        title: 'Visste du?',
        headBobbing: {
          one: 'Veterinærer har lenge sett på hodet for å oppdage et ømt forbein: hodet går opp når det ømme beinet settes ned, og ned når det friske gjør det.',
          two: 'En hest med et ømt bakbein kan også nikke med hodet, som om et forbein gjorde vondt: derfor vurderes hode og bekken sammen.',
          three:
            'Små asymmetrier er vanlige også hos hester som ikke er halte: det som betyr mest, er hvor store de er og om de gjentar seg.',
        },
        legReach: {
          one: 'Å korte ned steget er en av måtene en hest beskytter et ømt bein på: beinet er kortere tid langt fra kroppen.',
          two: 'Underlag, skoing og tempo endrer hvor langt en hest rekker: opptak under like forhold er lettest å sammenligne.',
          three:
            'Forbeina bærer omtrent 60 % av hestens vekt, noe som er en av grunnene til at problemer i forbeina er vanligere.',
        },
        joints: {
          one: 'Kodeleddet synker under hestens vekt i hvert steg, og synker mer jo mer vekt beinet bærer.',
          two: 'Haseleddet og kneleddet hos hesten henger sammen: når det ene bøyes, bøyes det andre med.',
          three:
            'Vinkler målt fra en video blir aldri helt like på begge sider: derfor sammenlignes hver forskjell med den vanlige variasjonen mellom opptak.',
        },
      },
      nextSteps: {
        vet: 'Vi anbefaler at du lar en veterinær undersøke {name} og viser fram denne analysen.',
        vetTwo:
          'Et veterinærbesøk er en god idé: vis fram denne analysen, så veterinæren kan undersøke {name} der det trengs.',
        vetThree:
          'Bestill en veterinærtime for {name} og ta med denne analysen: den hjelper til med å rette undersøkelsen.',
        rescan: 'Ta opp en ny analyse om noen dager for å se om forskjellen gjentar seg.',
        repeatFindings: 'Å analysere {name} på nytt over tid viser om disse funnene endrer seg.',
        repeatEven:
          'Analyser {name} på nytt nå og da: en dokumentert jevn bevegelse hjelper deg å merke endringer tidlig.',
        conditions: {
          alsoWarm: '{name} ble filmet kald: et opptak etter oppvarming viser om forskjellen blir værende.',
          alsoCold:
            '{name} ble filmet etter oppvarming: et opptak før oppvarmingen viser om forskjellen er der fra starten.',
          alsoHard:
            'Filmet på mykt underlag: et opptak på hardt underlag kan vise forskjeller som det myke underlaget skjuler.',
          alsoSoft:
            'Filmet på hardt underlag: et opptak på mykt underlag viser om underlaget utgjør en forskjell.',
          afterBlock:
            'Filmet etter en nerveblokade: sammenlign med et opptak fra før blokaden for å se hva som har endret seg.',
          afterFlexion:
            'Filmet etter en bøyeprøve: sammenlign med et opptak fra før prøven for å se hva som har endret seg.',
          shoeingFresh:
            '{name} er nyskodd: et nytt opptak om et par uker viser om bevegelsen stabiliserer seg.',
          shoeingDue: '{name} trenger ny skoing: et opptak etter skoingen viser om bevegelsen endrer seg.',
          allGood:
            '{name} beveger seg jevnt: hvis du legger til underlag og oppvarming i denne analysen, blir senere sammenligninger enklere.',
          add: 'Legg til opptaksforholdene (underlag og oppvarming) i denne analysen: de hjelper deg å tolke forskjellene og sammenligne senere analyser.',
        },
      },
    },
    title: 'Analyse av {name} den {date}',
    description: 'Se og administrer analysen',
    loadFailed: 'Kunne ikke laste inn analysen. Den kan være slettet eller ikke lenger delt med deg.',
    analysisInfo: 'Analyseinformasjon',
    analysisInfoDescription: 'Detaljer og pålitelighet',
    loadingVideo: 'Laster inn video...',
    videoUnavailable: 'Videoen er midlertidig utilgjengelig. Prøv igjen senere.',
    videoError: 'Kunne ikke laste inn videoen. Prøv å oppdatere siden.',
    videoDownloadStarting: 'Videonedlastingen starter...',
    videoWait: 'Vent mens videoen lastes inn',
    loadNow: 'Last inn nå',
    warnings: {
      title: 'Analyseadvarsel',
      default:
        'Begrenset analysekvalitet: svært få steg funnet. Resultatene er kanskje ikke pålitelige på grunn av for lite bevegelsesdata.',
    },
    medicalDisclaimer: {
      title: 'Medisinsk forbehold',
      description:
        'Pelmora er ikke et diagnoseverktøy. Resultatene er bare til informasjon og erstatter ikke råd fra veterinær.',
    },
    tabs: {
      general: 'Generelt',
      head: 'Halthet',
      headBobbing: 'Halthet',
      legAngles: 'Beinas amplitude',
      anglesPerTime: 'Leddvinkler',
    },
    cardBadge: {
      notJudged: 'Ikke målt',
      anomaliesDetected: 'Avvik funnet',
      noIssues: 'Ingen problemer',
      measuredOnly: 'Målt',
    },
    legLegend: {
      fine: 'Ingenting funnet',
      finding: 'Funn (gult, oransje, rødt: hvor sterkt)',
      grey: 'Ikke målt i denne videoen',
    },
    greyReason: {
      noData: 'Grå bein: videoen viser ikke nok tydelige steg av det beinet til å vurdere det.',
      oneDirection:
        'Leddvinklene er grå: hesten beveger seg bare én vei, så venstre og høyre kan ikke sammenlignes. Film den begge veier.',
    },
    general: {
      title: 'Generell oversikt og avvik',
      description: 'Se den generelle analysen av {name} og oversikten over funne avvik.',
    },
    tabHeaders: {
      headBobbing: {
        title: 'Nikking av hode og bekken',
        description: 'Ujevn nikking kan tyde på halthet foran eller bak.',
      },
      legAngles: {
        title: 'Beinas amplitude',
        description: 'En tydelig forskjell kan tyde på begrenset bevegelsesutslag.',
      },
      anglesPerTime: {
        title: 'Leddvinkler',
        description:
          'Hvordan leddene til {name} åpner og lukker seg gjennom steget, sammenlignet mellom venstre og høyre side.',
      },
    },
    dataUnavailable:
      'Detaljerte analysedata er ikke tilgjengelige. Diagramdata finnes bare for lokale analysefiler.',
    headBobbing: {
      title: 'Nikking foran (hode)',
      description:
        'Linjediagrammet følger bevegelsen til hodet og forføttene. Hodenikking kan tyde på halthet foran.',
      walkWarningTitle: 'Analyse gjort i skritt',
      walkWarningDesc:
        'Halthet er lettere å se i trav. Film hesten i trav og lag en ny analyse for sikrere resultater.',
    },
    croupBobbing: {
      title: 'Nikking bak (kryss)',
      description:
        'Denne delen analyserer den loddrette bevegelsen til krysset (bekkenet) og bakføttene. Asymmetrisk bekkenbevegelse kan tyde på halthet bak.',
      detected: 'Nikking bak funnet',
      noDetected: 'Ingen nikking bak funnet',
      noDetectedDesc: 'Analysen viser normal bekkenbevegelse uten uregelmessigheter.',
      walkWarningTitle: 'Analyse gjort i skritt',
      walkWarningDesc:
        'Halthet er lettere å se i trav. Film hesten i trav og lag en ny analyse for sikrere resultater.',
    },
    anomalies: {
      pelvic_asymmetry: 'Asymmetri i bekkenbevegelsen',
    },
    hindSide: {
      left: 'venstre bak',
      right: 'høyre bak',
    },
    legAngles: 'Stegåpning',
    legAnglesDesc: 'Hvor langt passeren mellom de to hovene åpner seg når hvert bein er foran.',
    angleAsymmetryDetected: 'Vinkelasymmetri funnet',
    frontLegsAnalysis: 'Forskjell frambein',
    hindLegsAnalysis: 'Forskjell bakbein',
    noAngleIrregularitiesDetected: 'Ingen vinkeluregelmessigheter',
    noAngleIrregularitiesDetectedDesc: 'Analysen viser normale leddvinkler uten uregelmessigheter.',
  },
} satisfies Dictionary;
