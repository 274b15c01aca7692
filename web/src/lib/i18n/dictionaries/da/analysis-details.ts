import type { Dictionary } from '../../dictionary';

export default {
  analysisDetails: {
    errorCodes: {
      E_VIDEO_DOWNLOAD: 'Vi kunne ikke modtage videoen. Prøv at sende den igen.',
      E_VIDEO_UNREADABLE: 'Denne video kunne ikke læses. Prøv en anden video.',
      E_BACKGROUND_LOW_CONTRAST:
        'Hesten går i ét med baggrunden i en del af videoen, så dens ben ikke kan følges pålideligt. Optag igen foran en baggrund, der står i kontrast til hesten.',
      E_VIDEO_TOO_DARK:
        'Videoen er for mørk til at følge hestens ben. Optag igen i dagslys eller et godt oplyst sted, så hesten og dens ben står tydeligt frem.',
      E_PASS_LEGS_UNCLEAR:
        'Vi kunne ikke skelne hestens venstre og højre ben i denne video, så resultaterne ville ikke være pålidelige. Optag igen med den vigtigste lyskilde bag dig eller ved din side, ikke bag hesten, så siden mod kameraet er godt oplyst.',
      E_VIDEO_NO_STREAM: 'Denne fil indeholder ikke en video. Vælg en anden.',
      E_VIDEO_FPS_LOW: 'Videoens billedfrekvens er for lav. Optag med 30 fps eller mere.',
      E_VIDEO_TOO_SHORT: 'Videoen er for kort. Optag mindst 5 sekunder.',
      E_VIDEO_TOO_LONG: 'Videoen er for lang. Klip den ned til 45 sekunder eller mindre.',
      E_VIDEO_RES_LOW: 'Videoens opløsning er for lav. Optag i HD (720p) eller højere.',
      E_VIDEO_CONVERT: 'Vi kunne ikke behandle denne video. Prøv en anden.',
      E_FRAMING_TOO_CLOSE:
        'Hesten er for tæt på kameraet. Optag med hesten længere væk, så hele kroppen er synlig.',
      E_FRAMING_TOO_FAR:
        'Hesten er for langt fra kameraet. Optag med hesten tættere på, så kroppens detaljer er synlige.',
      E_PASS_VIDEO_SHORT: 'Videoen er for kort til analysen. Optag en længere video.',
      E_PASS_INSUFFICIENT: 'Der kunne ikke findes nok kropsdele. Sørg for, at hesten er tydeligt synlig.',
      E_PASS_NO_HORSE: 'Der blev ikke fundet nogen hest i videoen. Sørg for, at hesten er synlig.',
      E_PASS_NO_DIRECTION:
        'Hestens retning kunne ikke bestemmes. Sørg for, at hesten går tværs over billedet.',
      E_PASS_DIRECTION_UNCLEAR: 'Hestens gangretning kunne ikke bestemmes tydeligt.',
      E_PASS_SINGLE:
        'Der blev kun fundet én passage. Hesten skal komme ind fra den ene side, krydse og gå ud i den anden, derefter komme ind igen fra den side, krydse tilbage og gå ud, så begge sider af hesten bliver filmet.',
      E_PASS_HORSE_STOPPED:
        'Det ser ud til, at hesten stopper under en passage. Den skal blive ved med at bevæge sig uden at stoppe, indtil den har forladt billedet.',
      E_PASS_SPEED_MISMATCH:
        'Det ser ud til, at hesten bevæger sig i en anden gangart eller hastighed i de to passager (for eksempel i skridt den ene vej og i trav tilbage). Den skal holde samme gangart og hastighed i begge passager.',
      E_PASS_LUNGING:
        'Det ser ud til, at hesten bevæger sig på en cirkel (for eksempel i longe): den passerer én gang tæt på kameraet og én gang langt fra det. Optag to lige passager foran kameraet, i samme afstand, én i hver retning.',
      E_CONFIG_NOT_FOUND: 'Noget gik galt hos os. Prøv igen, eller kontakt support.',
      E_CONFIG_LOAD: 'Noget gik galt hos os. Prøv igen, eller kontakt support.',
      E_CONFIG_FIX: 'Noget gik galt hos os. Prøv igen, eller kontakt support.',
      E_DLC_PROCESSING: 'Vi kunne ikke analysere denne video. Prøv igen.',
      E_NO_CSV: 'Vi kunne ikke gøre analysen færdig. Prøv igen.',
      E_ANALYSIS_DATA: 'Vi kunne ikke gøre analysen færdig. Prøv igen.',
      E_UPLOAD: 'Analyseresultaterne kunne ikke gemmes. Prøv igen.',
      E_UPLOAD_EMPTY: 'Der blev ikke gemt nogen analyseresultater. Prøv igen.',
      E_GPU_UNAVAILABLE: 'Vi havde et midlertidigt problem. Prøv igen.',
      E_UPLOAD_RESULTS: 'Fejl ved lagring af analyseresultaterne. Prøv igen.',
      E_UNEXPECTED: 'Der opstod en uventet fejl. Prøv igen, eller kontakt support.',
    },
    insights: {
      summaryTitle: 'Hvad analysen siger',
      sectionTitles: {
        headBobbing: 'Resultater for hoved og bækken',
        legReach: 'Resultater for benenes amplitude',
        joints: 'Resultater for ledvinkler',
      },
      askAi: 'Spørg AI',
      openTab: 'Se detaljer',
      actions: {
        newAnalysis: 'Ny analyse',
        compare: 'Sammenlign analyser',
      },
      yourHorse: 'din hest',
      legs: {
        leftFront: 'venstre forben',
        rightFront: 'højre forben',
        leftHind: 'venstre bagben',
        rightHind: 'højre bagben',
      },
      pairs: {
        front: 'forbenene',
        hind: 'bagbenene',
        both: 'for- og bagbenene',
      },
      areas: {
        headBobbing: 'Hoved og bækken',
        legReach: 'Benenes rækkevidde',
        joints: 'Ledvinkler',
      },
      head: {
        intro:
          'En hest, der har ubehag i et ben, prøver at belaste det mindre: den løfter hovedet, når et ømt forben sættes i jorden, og bækkenet bevæger sig ujævnt, når et bagben gør ondt. Her sammenligner vi disse bevægelser mellem venstre og højre side.',
        frontSound: '{name} bærer hovedet jævnt på begge forben.',
        front: {
          moderate:
            '{name} løfter hovedet lidt mere, når {leg} står på jorden. Det kan være et tegn på ubehag i det ben, men det er ikke sikkert: det er værd at se nærmere på.',
          severe:
            '{name} løfter hovedet tydeligt mere, når {leg} står på jorden. Det er et typisk tegn på ubehag i det ben: det er værd at få det undersøgt.',
        },
        frontNoSide:
          '{name} bærer hovedet ujævnt mellem de to forben, men det er ikke tydeligt, hvilket ben det drejer sig om.',
        frontValue:
          'Forskel venstre–højre: {diff}° i vinklen mellem hoved og manke ({leftValue}° ved støtte på venstre forben, {rightValue}° ved støtte på højre forben).',
        frontDifference: 'Forskel venstre–højre: {diff}° i vinklen mellem hoved og manke.',
        frontValuePct:
          'Forskel venstre–højre: {si} % af, hvor meget vinklen mellem hoved og manke ændrer sig i hvert skridt.',
        verticalAgrees: 'Også hovedets op- og nedbevægelse peger på {leg}, hvilket gør fundet tydeligere.',
        verticalOther:
          'Hovedets op- og nedbevægelse peger snarere på {leg}: optag igen for at se, hvad der gentager sig.',
        verticalOnly:
          'Det ses i hovedets op- og nedbevægelse, der peger på {leg}; vinklen mellem hoved og manke er jævn.',
        verticalEven: 'Hovedets op- og nedbevægelse er derimod jævn.',
        hindSound: 'Bækkenet bevæger sig jævnt på begge bagben.',
        hind: {
          moderate:
            'Bækkenet bevæger sig lidt mindre jævnt, når {leg} står på jorden. Det kan være et tegn på ubehag i det ben, men det er ikke sikkert: det er værd at se nærmere på.',
          severe:
            'Bækkenet bevæger sig tydeligt ujævnt, når {leg} står på jorden. Det er et typisk tegn på ubehag i det ben: det er værd at få det undersøgt.',
        },
        hindValue: 'Forskel venstre–højre: {si} % af bækkenets op- og nedbevægelse.',
        hindImpact: 'Forskellen ses, når baghoven sættes i jorden.',
        hindPushOff: 'Forskellen ses, når baghoven skubber fra.',
        hindBoth: 'Forskellen ses både, når baghoven sættes i jorden, og når den skubber fra.',
        hindConfirm:
          'Fund i bagbenene er sværere at se end i forbenene: se {name} i trav på en lige linje for at bekræfte det.',
        hindWalk:
          'I skridt bevæger bækkenet sig mindre end i trav: en optagelse, hvor {name} traver, viser bagbenene tydeligere.',
      },
      compensation: {
        sameSide:
          'Fundene for {front} og {hind} ligger på samme side: det ene kan være hestens måde at kompensere for det andet på.',
        diagonal:
          'Fundene for {front} og {hind} ligger på modsatte sider: et ømt bagben kan få hovedet til at bevæge sig, som om forbenet på den anden side var ramt, og omvendt.',
      },
      reach: {
        intro:
          'En hest, der skåner et ben, tager ofte kortere skridt: det ben svinger og åbner sig mindre end det modsatte. Her sammenligner vi, hvor langt hvert ben når, venstre mod højre.',
        frontEven: 'Forbenene når omtrent lige langt.',
        hindEven: 'Bagbenene når omtrent lige langt.',
        uneven: {
          moderate:
            '{leg} når kortere end det modsatte ben (omkring {diff}° mindre). Hesten tager måske kortere skridt på den side, men det er ikke sikkert: det er værd at se nærmere på.',
          severe:
            '{leg} når tydeligt kortere end {other} (omkring {diff}° mindre). Hesten tager sandsynligvis kortere skridt på den side: det er værd at få det undersøgt.',
        },
        values: 'Gennemsnitlig åbning: venstre {leftValue}°, højre {rightValue}°.',
        openingOther:
          'Skridtenes åbning peger snarere på {leg} (omkring {diff}° mindre): optag igen for at se, hvad der gentager sig.',
        swing: {
          front: {
            moderate:
              '{leg} svinger lidt kortere bagud end det modsatte ben (omkring {diff}° mindre). Hesten tager måske kortere skridt på den side, men det er ikke sikkert: det er værd at se nærmere på.',
            severe:
              '{leg} svinger tydeligt kortere bagud end det modsatte ben (omkring {diff}° mindre). Hesten tager sandsynligvis kortere skridt på den side: det er værd at få det undersøgt.',
          },
          hind: {
            moderate:
              '{leg} svinger lidt kortere fremad end det modsatte ben (omkring {diff}° mindre). Hesten tager måske kortere skridt på den side, men det er ikke sikkert: det er værd at se nærmere på.',
            severe:
              '{leg} svinger tydeligt kortere fremad end det modsatte ben (omkring {diff}° mindre). Hesten tager sandsynligvis kortere skridt på den side: det er værd at få det undersøgt.',
          },
          frontValues: 'Gennemsnitligt sving bagud: venstre {leftValue}°, højre {rightValue}°.',
          hindValues: 'Gennemsnitligt sving fremad: venstre {leftValue}°, højre {rightValue}°.',
          hindTrot:
            'I trav er bagbenenes sving fremad lettest at sammenligne, så denne forskel fortjener opmærksomhed.',
        },
        noData: 'Der var ikke nok tydelige skridt til at sammenligne, hvor langt benene når.',
      },
      joints: {
        intro:
          'Hvert led åbner og lukker sig i hvert skridt. Vi sammenligner leddene i venstre og højre side og tager højde for, hvor meget vinklerne normalt varierer mellem to optagelser af en rask hest.',
        noData:
          'Ledvinklerne kunne ikke sammenlignes: begge sider af hesten skal filmes, ved at den passerer kameraet én gang i hver retning.',
        measured: 'Vi har sammenlignet ledvinklerne hos {name} mellem venstre og højre side.',
        colours: 'Grøn betyder inden for den sædvanlige variation, orange en større forskel end sædvanligt.',
        allUsual: 'Alle forskelle ligger inden for den sædvanlige variation mellem optagelser.',
        opensLess:
          '{joint} åbner sig mindre end i den modsatte side: {diff}° mindre i den mest åbne stilling (venstre {left}°, højre {right}°).',
        foldsLess:
          '{joint} bøjer sig mindre end i den modsatte side: {diff}° mindre i den mest bøjede stilling (venstre {left}°, højre {right}°).',
        rangeLess:
          '{joint} bevæger sig over et mindre udsving end i den modsatte side: {diff}° mindre (venstre {left}°, højre {right}°).',
        fetlockDrop:
          '{joint} synker anderledes end i den modsatte side, når benet bærer vægt: {diff}° forskel i det laveste punkt (venstre {left}°, højre {right}°).',
        fetlockLift:
          '{joint} bøjer sig mindre end i den modsatte side, når hoven løftes: {diff}° forskel (venstre {left}°, højre {right}°).',
        seenBefore:
          'Det er mere end den sædvanlige variation (omkring ±{range}°) og er allerede set den {dates}: det gentager sig.',
        beyondUsual:
          'Det er mere end den sædvanlige variation mellem optagelser (omkring ±{range}°): optag {name} igen for at se, om det gentager sig.',
        subjects: {
          left: {
            Shoulder: 'venstre bov',
            Elbow: 'venstre albue',
            Carpus: 'venstre forknæ (karpus)',
            FrontFetlock: 'venstre forreste kodeled',
            Hip: 'venstre hofte',
            Stifle: 'venstre knæled',
            Hock: 'venstre haseled',
            HindFetlock: 'venstre bageste kodeled',
          },
          right: {
            Shoulder: 'højre bov',
            Elbow: 'højre albue',
            Carpus: 'højre forknæ (karpus)',
            FrontFetlock: 'højre forreste kodeled',
            Hip: 'højre hofte',
            Stifle: 'højre knæled',
            Hock: 'højre haseled',
            HindFetlock: 'højre bageste kodeled',
          },
        },
      },
      notes: {
        quality:
          'Videokvaliteten er begrænset: se resultaterne som en pejling, og optag igen under bedre forhold, hvis du kan.',
        qualityFewStrides:
          'Videokvaliteten er begrænset, og kun få skridt kunne måles: se resultaterne som en pejling, og optag igen med flere tydelige skridt.',
        fewStrides:
          'Kun få skridt kunne måles, så resultaterne er mindre pålidelige: en længere optagelse giver et tydeligere billede.',
        gait: {
          unknown: 'Gangarten blev ikke genkendt, så grænserne for skridt blev brugt.',
          other: 'Analysen er lavet til skridt og trav: i denne gangart er resultaterne mindre pålidelige.',
        },
        oneDirection:
          'Hesten blev kun filmet i én retning: for at sammenligne leddene i begge sider skal du optage den, mens den passerer kameraet én gang i hver retning.',
      },
      report: {
        headNone: 'Hoved og bækken bevæger sig jævnt: ingen tegn på halthed i disse bevægelser.',
        headLegs: {
          moderate: 'Hoved og bækken viser en tydelig asymmetri, der passer med halthed i {legs}.',
          severe: '{name} viser en markant asymmetri i hoved og bækken, typisk for halthed i {legs}.',
        },
        headLeg: {
          moderate: '{name} viser i bevægelsen en mulig asymmetri i {leg}: det er værd at se nærmere på.',
          severe: '{name} viser i bevægelsen en markant asymmetri i {leg}.',
        },
        headGeneric: '{name} bevæger hovedet eller bækkenet ujævnt, uden at det peger på et bestemt ben.',
        reachNone: 'Benene når omtrent lige langt i begge sider.',
        reachNoData: 'Der var ikke nok tydelige skridt til at sammenligne, hvor langt benene når.',
        reach: {
          moderate: '{pairs} når lidt kortere i den ene side: det er værd at se nærmere på.',
          severe: '{pairs} når tydeligt kortere i den ene side.',
        },
        jointsRepeat:
          'Ledvinkler: en større forskel venstre–højre end sædvanligt er allerede set den {dates}: den gentager sig, så det er et tydeligt fund.',
        jointsBeyond:
          'Ledvinkler: nogle forskelle venstre–højre hos {name} er større end den sædvanlige variation mellem optagelser.',
        jointsUsual:
          'Ledvinkler: forskellene venstre–højre ligger inden for den sædvanlige variation mellem optagelser.',
        jointsNeutral: 'Disse ledmålinger vises som information, uden vurdering.',
        historyHead: 'Et lignende fund i hovedet er allerede set den {dates}.',
        historyPelvis: 'Et lignende fund i bækkenet er allerede set den {dates}.',
        historyReachFront: 'Et lignende fund i forbenenes rækkevidde er allerede set den {dates}.',
        historyReachHind: 'Et lignende fund i bagbenenes rækkevidde er allerede set den {dates}.',
      },
      cross: {
        headEvenOtherUneven:
          'I denne analyse bevæger hoved og bækken sig jævnt, men andre dele viser forskelle ({areas}): det er værd at se på dem også.',
        reachEvenHeadUneven: 'Benene når jævnt, men hoved og bækken viser en forskel: se også på den del.',
        reachUnevenHeadEven:
          'Hoved og bækken bevæger sig jævnt, men benenes rækkevidde er forskellig: et kortere skridt kan vise sig, før hovedet eller bækkenet viser noget.',
        otherUneven:
          'Benene når jævnt, men andre dele viser forskelle ({areas}): det er værd at se på dem også.',
        sectionEven: 'Intet i denne del tyder på et problem, og de andre dele er også jævne.',
      },
      curiosity: {
        title: 'Vidste du?',
        headBobbing: {
          one: 'Dyrlæger har længe set på hovedet for at opdage et ømt forben: hovedet går op, når det ømme ben sættes i jorden, og ned, når det raske gør.',
          two: 'En hest med et ømt bagben kan også nikke med hovedet, som om et forben gjorde ondt: derfor vurderes hoved og bækken sammen.',
          three:
            'Små asymmetrier er almindelige, også hos heste, der ikke er halte: det vigtigste er, hvor store de er, og om de gentager sig.',
        },
        legReach: {
          one: 'At gøre skridtet kortere er en af måderne, en hest beskytter et ømt ben på: benet er kortere tid langt fra kroppen.',
          two: 'Underlag, beslag og tempo ændrer, hvor langt en hest når: optagelser under ens forhold er lettest at sammenligne.',
          three:
            'Forbenene bærer omkring 60 % af hestens vægt, hvilket er en af grundene til, at problemer i forbenene er mere almindelige.',
        },
        joints: {
          one: 'Kodeleddet synker under hestens vægt i hvert skridt, og synker mere, jo mere vægt benet bærer.',
          two: 'Haseleddet og knæleddet hos hesten hænger sammen: når det ene bøjes, bøjes det andet med.',
          three:
            'Vinkler målt på en video bliver aldrig helt ens i begge sider: derfor sammenlignes hver forskel med den sædvanlige variation mellem optagelser.',
        },
      },
      nextSteps: {
        vet: 'Vi anbefaler, at du får en dyrlæge til at undersøge {name} og viser denne analyse.',
        vetTwo:
          'Et dyrlægebesøg er en god idé: vis denne analyse, så dyrlægen kan undersøge {name}, hvor det er nødvendigt.',
        vetThree:
          'Bestil en tid hos dyrlægen til {name}, og tag denne analyse med: den hjælper med at målrette undersøgelsen.',
        rescan: 'Optag en ny analyse om nogle dage for at se, om forskellen gentager sig.',
        repeatFindings: 'At analysere {name} igen over tid viser, om disse fund ændrer sig.',
        repeatEven:
          'Analysér {name} igen en gang imellem: en dokumenteret jævn bevægelse hjælper dig med at opdage ændringer tidligt.',
        conditions: {
          alsoWarm: '{name} blev filmet kold: en optagelse efter opvarmning viser, om forskellen bliver ved.',
          alsoCold:
            '{name} blev filmet efter opvarmning: en optagelse før opvarmningen viser, om forskellen er der fra starten.',
          alsoHard:
            'Filmet på blødt underlag: en optagelse på hårdt underlag kan vise forskelle, som det bløde underlag skjuler.',
          alsoSoft:
            'Filmet på hårdt underlag: en optagelse på blødt underlag viser, om underlaget gør en forskel.',
          afterBlock:
            'Filmet efter en nerveblokade: sammenlign med en optagelse fra før blokaden for at se, hvad der har ændret sig.',
          afterFlexion:
            'Filmet efter en bøjeprøve: sammenlign med en optagelse fra før prøven for at se, hvad der har ændret sig.',
          shoeingFresh:
            '{name} er nyskoet: en ny optagelse om et par uger viser, om bevægelsen stabiliserer sig.',
          shoeingDue: '{name} skal skos igen: en optagelse efter skoningen viser, om bevægelsen ændrer sig.',
          allGood:
            '{name} bevæger sig jævnt: hvis du tilføjer underlag og opvarmning til denne analyse, bliver senere sammenligninger nemmere.',
          add: 'Tilføj optagelsesforholdene (underlag og opvarmning) til denne analyse: de hjælper dig med at tolke forskellene og sammenligne senere analyser.',
        },
      },
    },
    title: 'Analyse af {name} den {date}',
    description: 'Se og administrer analysen',
    loadFailed: 'Analysen kunne ikke indlæses. Den er måske slettet eller ikke længere delt med dig.',
    analysisInfo: 'Analyseoplysninger',
    analysisInfoDescription: 'Detaljer og pålidelighed',
    loadingVideo: 'Indlæser video...',
    videoUnavailable: 'Videoen er midlertidigt utilgængelig. Prøv igen senere.',
    videoError: 'Videoen kunne ikke indlæses. Prøv at genindlæse siden.',
    videoDownloadStarting: 'Videodownload starter...',
    videoWait: 'Vent, mens videoen indlæses',
    loadNow: 'Indlæs nu',
    warnings: {
      title: 'Analyseadvarsel',
      default:
        'Begrænset analysekvalitet: meget få skridt fundet. Resultaterne er måske ikke pålidelige på grund af for få bevægelsesdata.',
    },
    medicalDisclaimer: {
      title: 'Medicinsk forbehold',
      description:
        'Pelmora er ikke et diagnoseværktøj. Resultaterne er kun til information og erstatter ikke råd fra en dyrlæge.',
    },
    tabs: {
      general: 'Generelt',
      head: 'Halthed',
      headBobbing: 'Halthed',
      legAngles: 'Benenes amplitude',
      anglesPerTime: 'Ledvinkler',
    },
    cardBadge: {
      notJudged: 'Ikke målt',
      anomaliesDetected: 'Afvigelser fundet',
      noIssues: 'Ingen problemer',
      measuredOnly: 'Målt',
    },
    legLegend: {
      fine: 'Intet fundet',
      finding: 'Fund (gul, orange, rød: hvor kraftigt)',
      grey: 'Ikke målt i denne video',
    },
    greyReason: {
      noData: 'Grå ben: videoen viser ikke nok tydelige skridt af det ben til at vurdere det.',
      oneDirection:
        'Ledvinklerne er grå: hesten bevæger sig kun i én retning, så venstre og højre kan ikke sammenlignes. Film den i begge retninger.',
    },
    general: {
      title: 'Generelt overblik og afvigelser',
      description: 'Se den generelle analyse af {name} og overblikket over fundne afvigelser.',
    },
    tabHeaders: {
      headBobbing: {
        title: 'Nikken med hoved og bækken',
        description: 'Ujævn nikken kan tyde på halthed foran eller bagpå.',
      },
      legAngles: {
        title: 'Benenes amplitude',
        description: 'En tydelig forskel kan tyde på et begrænset bevægeudsving.',
      },
      anglesPerTime: {
        title: 'Ledvinkler',
        description:
          'Hvordan leddene hos {name} åbner og lukker sig i skridtet, sammenlignet mellem venstre og højre side.',
      },
    },
    dataUnavailable:
      'Detaljerede analysedata er ikke tilgængelige. Diagramdata findes kun for lokale analysefiler.',
    headBobbing: {
      title: 'Nikken foran (hoved)',
      description:
        'Linjediagrammet følger bevægelsen af hovedet og forfødderne. Hovednikken kan tyde på halthed foran.',
      walkWarningTitle: 'Analyse lavet i skridt',
      walkWarningDesc:
        'Halthed ses lettere i trav. Film din hest i trav og lav en ny analyse for mere præcise resultater.',
    },
    croupBobbing: {
      title: 'Nikken bagpå (kryds)',
      description:
        'Denne del analyserer den lodrette bevægelse af krydset (bækkenet) og bagfødderne. Asymmetrisk bækkenbevægelse kan tyde på halthed bagpå.',
      detected: 'Nikken bagpå fundet',
      noDetected: 'Ingen nikken bagpå fundet',
      noDetectedDesc: 'Analysen viser normal bækkenbevægelse uden uregelmæssigheder.',
      walkWarningTitle: 'Analyse lavet i skridt',
      walkWarningDesc:
        'Halthed ses lettere i trav. Film din hest i trav og lav en ny analyse for mere præcise resultater.',
    },
    anomalies: {
      pelvic_asymmetry: 'Asymmetri i bækkenbevægelsen',
    },
    hindSide: {
      left: 'venstre bag',
      right: 'højre bag',
    },
    legAngles: 'Skridtåbning',
    legAnglesDesc: 'Hvor langt passeren mellem de to hove åbner sig, når hvert ben er foran.',
    angleAsymmetryDetected: 'Vinkelasymmetri fundet',
    frontLegsAnalysis: 'Forskel forben',
    hindLegsAnalysis: 'Forskel bagben',
    noAngleIrregularitiesDetected: 'Ingen vinkeluregelmæssigheder',
    noAngleIrregularitiesDetectedDesc: 'Analysen viser normale ledvinkler uden uregelmæssigheder.',
  },
} satisfies Dictionary;
