import type { Dictionary } from '../../dictionary';

export default {
  analysisDetails: {
    errorCodes: {
      E_VIDEO_DOWNLOAD: 'We konden de video niet ontvangen. Probeer hem opnieuw te verzenden.',
      E_VIDEO_UNREADABLE: 'Deze video kon niet worden gelezen. Probeer een andere video.',
      E_BACKGROUND_LOW_CONTRAST:
        'Het paard valt in een deel van de video weg tegen de achtergrond, zodat zijn benen niet betrouwbaar te volgen zijn. Film opnieuw voor een achtergrond die contrasteert met het paard.',
      E_VIDEO_TOO_DARK:
        'De video is te donker om de benen van het paard te volgen. Film opnieuw bij daglicht of op een goed verlichte plek, zodat het paard en zijn benen duidelijk opvallen.',
      E_PASS_LEGS_UNCLEAR:
        'We konden in deze video de linker- en rechterbenen van het paard niet uit elkaar houden, dus de resultaten zouden niet betrouwbaar zijn. Film opnieuw met de belangrijkste lichtbron achter of naast je, niet achter het paard, zodat de kant naar de camera goed verlicht is.',
      E_VIDEO_NO_STREAM: 'Dit bestand bevat geen video. Kies een ander bestand.',
      E_VIDEO_FPS_LOW: 'De beeldsnelheid van de video is te laag. Film met 30 fps of meer.',
      E_VIDEO_TOO_SHORT: 'De video is te kort. Film minstens 5 seconden.',
      E_VIDEO_TOO_LONG: 'De video is te lang. Kort hem in tot 45 seconden of minder.',
      E_VIDEO_RES_LOW: 'De resolutie van de video is te laag. Film in HD (720p) of hoger.',
      E_VIDEO_CONVERT: 'We konden deze video niet verwerken. Probeer een andere.',
      E_FRAMING_TOO_CLOSE:
        'Het paard staat te dicht bij de camera. Film met het paard verder weg, zodat het hele lichaam zichtbaar is.',
      E_FRAMING_TOO_FAR:
        'Het paard staat te ver van de camera. Film met het paard dichterbij, zodat details van het lichaam zichtbaar zijn.',
      E_PASS_VIDEO_SHORT: 'De video is te kort voor de analyse. Film een langere video.',
      E_PASS_INSUFFICIENT:
        'Er werden niet genoeg lichaamsdelen herkend. Zorg dat het paard duidelijk zichtbaar is.',
      E_PASS_NO_HORSE: 'Er werd geen paard herkend in de video. Zorg dat het paard zichtbaar is.',
      E_PASS_NO_DIRECTION:
        'De richting van het paard kon niet worden bepaald. Zorg dat het paard door het beeld loopt.',
      E_PASS_DIRECTION_UNCLEAR: 'De looprichting van het paard kon niet duidelijk worden bepaald.',
      E_PASS_SINGLE:
        'Er werd maar één doorgang herkend. Het paard moet aan één kant binnenkomen, oversteken en aan de andere kant verdwijnen, dan aan die kant weer binnenkomen, terug oversteken en verdwijnen, zodat beide kanten van het paard gefilmd worden.',
      E_PASS_HORSE_STOPPED:
        'Het lijkt erop dat het paard tijdens een doorgang stilstaat. Het moet blijven bewegen zonder te stoppen tot het uit beeld is.',
      E_PASS_SPEED_MISMATCH:
        'Het lijkt erop dat het paard in de twee doorgangen een andere gang of snelheid heeft (bijvoorbeeld heen in stap en terug in draf). Het moet in beide doorgangen dezelfde gang en snelheid houden.',
      E_PASS_LUNGING:
        'Het lijkt erop dat het paard op een cirkel beweegt (bijvoorbeeld aan de longe): het komt één keer dicht bij de camera langs en één keer ver ervandaan. Film twee rechte doorgangen voor de camera, op dezelfde afstand, één in elke richting.',
      E_CONFIG_NOT_FOUND:
        'Er ging bij ons iets mis. Probeer het opnieuw of neem contact op met de ondersteuning.',
      E_CONFIG_LOAD: 'Er ging bij ons iets mis. Probeer het opnieuw of neem contact op met de ondersteuning.',
      E_CONFIG_FIX: 'Er ging bij ons iets mis. Probeer het opnieuw of neem contact op met de ondersteuning.',
      E_DLC_PROCESSING: 'We konden deze video niet analyseren. Probeer het opnieuw.',
      E_NO_CSV: 'We konden de analyse niet afronden. Probeer het opnieuw.',
      E_ANALYSIS_DATA: 'We konden de analyse niet afronden. Probeer het opnieuw.',
      E_UPLOAD: 'De analyseresultaten konden niet worden opgeslagen. Probeer het opnieuw.',
      E_UPLOAD_EMPTY: 'Er zijn geen analyseresultaten opgeslagen. Probeer het opnieuw.',
      E_GPU_UNAVAILABLE: 'We hadden een tijdelijk probleem. Probeer het opnieuw.',
      E_UPLOAD_RESULTS: 'Fout bij het opslaan van de analyseresultaten. Probeer het opnieuw.',
      E_UNEXPECTED:
        'Er is een onverwachte fout opgetreden. Probeer het opnieuw of neem contact op met de ondersteuning.',
    },
    insights: {
      summaryTitle: 'Wat de analyse zegt',
      sectionTitles: {
        headBobbing: 'Resultaten voor hoofd & bekken',
        legReach: 'Resultaten voor de beenamplitude',
        joints: 'Resultaten voor de gewrichtshoeken',
      },
      askAi: 'Vraag het AI',
      openTab: 'Details bekijken',
      actions: {
        newAnalysis: 'Nieuwe analyse',
        compare: 'Analyses vergelijken',
      },
      yourHorse: 'je paard',
      legs: {
        leftFront: 'het linkervoorbeen',
        rightFront: 'het rechtervoorbeen',
        leftHind: 'het linkerachterbeen',
        rightHind: 'het rechterachterbeen',
      },
      pairs: {
        front: 'de voorbenen',
        hind: 'de achterbenen',
        both: 'de voor- en achterbenen',
      },
      areas: {
        headBobbing: 'Hoofd en bekken',
        legReach: 'Reikwijdte van de benen',
        joints: 'Gewrichtshoeken',
      },
      head: {
        intro:
          'Een paard dat last heeft van een been probeert het minder te belasten: het heft het hoofd als een pijnlijk voorbeen neerkomt, en het bekken beweegt ongelijk als een achterbeen pijn doet. Hier vergelijken we deze bewegingen tussen de linker- en de rechterkant.',
        frontSound: '{name} draagt het hoofd gelijkmatig op beide voorbenen.',
        front: {
          moderate:
            '{name} heft het hoofd iets meer als {leg} op de grond staat. Dat kan een teken zijn van last in dat been, maar het is niet zeker: het is de moeite waard om het beter te bekijken.',
          severe:
            '{name} heft het hoofd duidelijk meer als {leg} op de grond staat. Dat is een typisch teken van last in dat been: laat het nakijken.',
        },
        frontNoSide:
          '{name} draagt het hoofd ongelijk tussen de twee voorbenen, maar het is niet duidelijk om welk been het gaat.',
        frontValue:
          'Links-rechtsverschil: {diff}° in de hoek tussen hoofd en schoft ({leftValue}° bij steun linksvoor, {rightValue}° bij steun rechtsvoor).',
        frontDifference: 'Links-rechtsverschil: {diff}° in de hoek tussen hoofd en schoft.',
        frontValuePct:
          'Links-rechtsverschil: {si}% van hoeveel de hoek tussen hoofd en schoft in elke pas verandert.',
        verticalAgrees:
          'Ook de op-en-neerbeweging van het hoofd wijst op {leg}, wat de bevinding duidelijker maakt.',
        verticalOther:
          'De op-en-neerbeweging van het hoofd wijst eerder op {leg}: film opnieuw om te zien wat zich herhaalt.',
        verticalOnly:
          'Het is te zien in de op-en-neerbeweging van het hoofd, die op {leg} wijst; de hoek tussen hoofd en schoft blijft gelijkmatig.',
        verticalEven: 'De op-en-neerbeweging van het hoofd is daarentegen gelijkmatig.',
        hindSound: 'Het bekken beweegt gelijkmatig op beide achterbenen.',
        hind: {
          moderate:
            'Het bekken beweegt iets minder gelijkmatig als {leg} op de grond staat. Dat kan een teken zijn van last in dat been, maar het is niet zeker: het is de moeite waard om het beter te bekijken.',
          severe:
            'Het bekken beweegt duidelijk ongelijk als {leg} op de grond staat. Dat is een typisch teken van last in dat been: laat het nakijken.',
        },
        hindValue: 'Links-rechtsverschil: {si}% van de op-en-neerbeweging van het bekken.',
        hindImpact: 'Het verschil is te zien als de achtervoet neerkomt.',
        hindPushOff: 'Het verschil is te zien als de achtervoet zich afzet.',
        hindBoth: 'Het verschil is te zien zowel als de achtervoet neerkomt als wanneer hij zich afzet.',
        hindConfirm:
          'Bevindingen aan de achterbenen zijn moeilijker te zien dan aan de voorbenen: bekijk {name} in draf op een rechte lijn om het te bevestigen.',
        hindWalk:
          'In stap beweegt het bekken minder dan in draf: een opname waarin {name} draaft, laat de achterbenen duidelijker zien.',
      },
      compensation: {
        sameSide:
          'De bevindingen aan {front} en {hind} liggen aan dezelfde kant: een ervan kan een compensatie van het paard voor de andere zijn.',
        diagonal:
          'De bevindingen aan {front} en {hind} liggen aan tegenovergestelde kanten: een pijnlijk achterbeen kan het hoofd laten bewegen alsof het voorbeen aan de andere kant betrokken is, en omgekeerd.',
      },
      reach: {
        intro:
          'Een paard dat een been spaart, maakt vaak een kortere pas: dat been zwaait en opent minder ver dan het tegenoverliggende. Hier vergelijken we hoe ver elk been reikt, links tegen rechts.',
        frontEven: 'De voorbenen reiken ongeveer even ver.',
        hindEven: 'De achterbenen reiken ongeveer even ver.',
        uneven: {
          moderate:
            '{leg} reikt minder ver dan het tegenoverliggende been (ongeveer {diff}° minder). Het paard maakt misschien de pas aan die kant korter, maar het is niet zeker: het is de moeite waard om het beter te bekijken.',
          severe:
            '{leg} reikt duidelijk minder ver dan {other} (ongeveer {diff}° minder). Het paard maakt waarschijnlijk de pas aan die kant korter: laat het nakijken.',
        },
        values: 'Gemiddelde opening: links {leftValue}°, rechts {rightValue}°.',
        openingOther:
          'De opening van de passen wijst eerder op {leg} (ongeveer {diff}° minder): film opnieuw om te zien wat zich herhaalt.',
        swing: {
          front: {
            moderate:
              '{leg} zwaait iets minder ver naar achteren dan het tegenoverliggende been (ongeveer {diff}° minder). Het paard maakt misschien de pas aan die kant korter, maar het is niet zeker: het is de moeite waard om het beter te bekijken.',
            severe:
              '{leg} zwaait duidelijk minder ver naar achteren dan het tegenoverliggende been (ongeveer {diff}° minder). Het paard maakt waarschijnlijk de pas aan die kant korter: laat het nakijken.',
          },
          hind: {
            moderate:
              '{leg} zwaait iets minder ver naar voren dan het tegenoverliggende been (ongeveer {diff}° minder). Het paard maakt misschien de pas aan die kant korter, maar het is niet zeker: het is de moeite waard om het beter te bekijken.',
            severe:
              '{leg} zwaait duidelijk minder ver naar voren dan het tegenoverliggende been (ongeveer {diff}° minder). Het paard maakt waarschijnlijk de pas aan die kant korter: laat het nakijken.',
          },
          frontValues: 'Gemiddelde zwaai naar achteren: links {leftValue}°, rechts {rightValue}°.',
          hindValues: 'Gemiddelde zwaai naar voren: links {leftValue}°, rechts {rightValue}°.',
          hindTrot:
            'In draf is de zwaai naar voren van de achterbenen het best te vergelijken, dus dit verschil verdient aandacht.',
        },
        noData: 'Er waren niet genoeg duidelijke passen om te vergelijken hoe ver de benen reiken.',
      },
      joints: {
        intro:
          'Elk gewricht opent en sluit in elke pas. We vergelijken de gewrichten van de linker- en de rechterkant, rekening houdend met hoeveel deze hoeken gewoonlijk verschillen tussen twee opnamen van een gezond paard.',
        noData:
          'De gewrichtshoeken konden niet vergeleken worden: beide kanten van het paard moeten gefilmd worden, door het één keer in elke richting langs de camera te laten gaan.',
        measured: 'We hebben de gewrichtshoeken van {name} tussen links en rechts vergeleken.',
        colours:
          'Groen betekent binnen de gebruikelijke spreiding, oranje een groter verschil dan gebruikelijk.',
        allUsual: 'Alle verschillen liggen binnen de gebruikelijke spreiding tussen opnamen.',
        opensLess:
          '{joint} opent minder dan aan de andere kant: {diff}° minder op het meest open punt (links {left}°, rechts {right}°).',
        foldsLess:
          '{joint} buigt minder dan aan de andere kant: {diff}° minder op het meest gebogen punt (links {left}°, rechts {right}°).',
        rangeLess:
          '{joint} beweegt over een kleiner bereik dan aan de andere kant: {diff}° minder (links {left}°, rechts {right}°).',
        fetlockDrop:
          '{joint} zakt anders door dan aan de andere kant als het been gewicht draagt: {diff}° verschil op het laagste punt (links {left}°, rechts {right}°).',
        fetlockLift:
          '{joint} buigt minder dan aan de andere kant als de voet wordt opgetild: {diff}° verschil (links {left}°, rechts {right}°).',
        seenBefore:
          'Dat is meer dan de gebruikelijke spreiding (ongeveer ±{range}°) en het werd al gezien op {dates}: het herhaalt zich.',
        beyondUsual:
          'Dat is meer dan de gebruikelijke spreiding tussen opnamen (ongeveer ±{range}°): film {name} opnieuw om te zien of het zich herhaalt.',
        subjects: {
          left: {
            Shoulder: 'de linkerschouder',
            Elbow: 'de linkerelleboog',
            Carpus: 'de linkervoorknie (carpus)',
            FrontFetlock: 'de linkervoorkogel',
            Hip: 'de linkerheup',
            Stifle: 'de linkerachterknie',
            Hock: 'de linkersprong',
            HindFetlock: 'de linkerachterkogel',
          },
          right: {
            Shoulder: 'de rechterschouder',
            Elbow: 'de rechterelleboog',
            Carpus: 'de rechtervoorknie (carpus)',
            FrontFetlock: 'de rechtervoorkogel',
            Hip: 'de rechterheup',
            Stifle: 'de rechterachterknie',
            Hock: 'de rechtersprong',
            HindFetlock: 'de rechterachterkogel',
          },
        },
      },
      notes: {
        quality:
          'De videokwaliteit is beperkt: zie deze resultaten als een aanwijzing en film, als het kan, opnieuw onder betere omstandigheden.',
        qualityFewStrides:
          'De videokwaliteit is beperkt en er konden maar weinig passen gemeten worden: zie deze resultaten als een aanwijzing en film opnieuw met meer duidelijke passen.',
        fewStrides:
          'Er konden maar weinig passen gemeten worden, dus de resultaten zijn minder betrouwbaar: een langere opname geeft een duidelijker beeld.',
        gait: {
          unknown: 'De gang werd niet herkend, dus zijn de grenzen voor stap gebruikt.',
          other:
            'De analyse is gemaakt voor stap en draf: bij deze gang zijn de resultaten minder betrouwbaar.',
        },
        oneDirection:
          'Het paard is maar in één richting gefilmd: film het terwijl het één keer in elke richting langs de camera gaat om de gewrichten van beide kanten te vergelijken.',
      },
      report: {
        headNone: 'Hoofd en bekken bewegen gelijkmatig: geen teken van kreupelheid in deze bewegingen.',
        headLegs: {
          moderate: 'Hoofd en bekken tonen een duidelijke asymmetrie, passend bij kreupelheid aan {legs}.',
          severe:
            '{name} toont een uitgesproken asymmetrie van hoofd en bekken, typisch voor kreupelheid aan {legs}.',
        },
        headLeg: {
          moderate:
            'De beweging van {name} toont een mogelijke asymmetrie aan {leg}: het is de moeite waard om het beter te bekijken.',
          severe: 'De beweging van {name} toont een uitgesproken asymmetrie aan {leg}.',
        },
        headGeneric: 'Hoofd of bekken van {name} beweegt ongelijk, zonder op één bepaald been te wijzen.',
        reachNone: 'De benen reiken aan beide kanten ongeveer even ver.',
        reachNoData: 'Er waren niet genoeg duidelijke passen om te vergelijken hoe ver de benen reiken.',
        reach: {
          moderate:
            '{pairs} reiken aan één kant iets minder ver: het is de moeite waard om het beter te bekijken.',
          severe: '{pairs} reiken aan één kant duidelijk minder ver.',
        },
        jointsRepeat:
          'Gewrichtshoeken: een groter links-rechtsverschil dan gebruikelijk werd al gezien op {dates}: het herhaalt zich, dus het is een duidelijke bevinding.',
        jointsBeyond:
          'Gewrichtshoeken: sommige links-rechtsverschillen van {name} zijn groter dan de gebruikelijke spreiding tussen opnamen.',
        jointsUsual:
          'Gewrichtshoeken: de links-rechtsverschillen liggen binnen de gebruikelijke spreiding tussen opnamen.',
        jointsNeutral: 'Deze gewrichtsmetingen worden ter informatie getoond, zonder oordeel.',
        historyHead: 'Een vergelijkbare bevinding aan het hoofd werd al gezien op {dates}.',
        historyPelvis: 'Een vergelijkbare bevinding aan het bekken werd al gezien op {dates}.',
        historyReachFront:
          'Een vergelijkbare bevinding over de reikwijdte van de voorbenen werd al gezien op {dates}.',
        historyReachHind:
          'Een vergelijkbare bevinding over de reikwijdte van de achterbenen werd al gezien op {dates}.',
      },
      cross: {
        headEvenOtherUneven:
          'In deze analyse bewegen hoofd en bekken gelijkmatig, maar andere onderdelen tonen verschillen ({areas}): het is de moeite waard om ook die te bekijken.',
        reachEvenHeadUneven:
          'De benen reiken gelijkmatig, maar hoofd en bekken tonen een verschil: bekijk ook dat onderdeel.',
        reachUnevenHeadEven:
          'Hoofd en bekken bewegen gelijkmatig, maar de reikwijdte van de benen verschilt: een kortere pas kan zich tonen voordat hoofd of bekken dat doen.',
        otherUneven:
          'De benen reiken gelijkmatig, maar andere onderdelen tonen verschillen ({areas}): het is de moeite waard om ook die te bekijken.',
        sectionEven:
          'Niets in dit onderdeel wijst op een probleem, en ook de andere onderdelen zijn gelijkmatig.',
      },
      curiosity: {
        title: 'Wist je dat?',
        headBobbing: {
          one: 'Dierenartsen letten al lang op het hoofd om een pijnlijk voorbeen te herkennen: het hoofd gaat omhoog als het pijnlijke been neerkomt en omlaag bij het gezonde.',
          two: 'Ook een paard met een pijnlijk achterbeen kan met het hoofd knikken, alsof een voorbeen pijn doet: daarom worden hoofd en bekken samen bekeken.',
          three:
            'Kleine asymmetrieën komen ook vaak voor bij paarden die niet kreupel zijn: het gaat vooral om hoe groot ze zijn en of ze zich herhalen.',
        },
        legReach: {
          one: 'Een kortere pas is een van de manieren waarop een paard een pijnlijk been beschermt: het been is minder lang ver van het lichaam.',
          two: 'Ondergrond, beslag en tempo veranderen hoe ver een paard reikt: opnamen onder vergelijkbare omstandigheden laten zich het best vergelijken.',
          three:
            'De voorbenen dragen ongeveer 60% van het gewicht van een paard, en dat is een van de redenen waarom problemen aan de voorbenen vaker voorkomen.',
        },
        joints: {
          one: 'De kogel zakt bij elke pas door onder het gewicht van het paard, en zakt verder naarmate het been meer gewicht draagt.',
          two: 'De sprong en de achterknie van een paard zijn met elkaar verbonden: als de een buigt, buigt de ander mee.',
          three:
            'Hoeken die uit een video gemeten worden, zijn aan beide kanten nooit precies gelijk: daarom wordt elk verschil vergeleken met de gebruikelijke spreiding tussen opnamen.',
        },
      },
      nextSteps: {
        vet: 'We raden aan om {name} door een dierenarts te laten onderzoeken en deze analyse te laten zien.',
        vetTwo:
          'Een bezoek van de dierenarts is een goed idee: laat deze analyse zien, zodat {name} gericht onderzocht kan worden.',
        vetThree:
          'Maak een afspraak bij de dierenarts voor {name} en neem deze analyse mee: die helpt om het onderzoek te richten.',
        rescan: 'Maak over een paar dagen een nieuwe analyse om te zien of het verschil zich herhaalt.',
        repeatFindings: 'Door {name} geregeld opnieuw te analyseren, zie je of deze bevindingen veranderen.',
        repeatEven:
          'Analyseer {name} af en toe opnieuw: een vastgelegde gelijkmatige beweging helpt om veranderingen vroeg op te merken.',
        conditions: {
          alsoWarm: '{name} is koud gefilmd: een opname na het losrijden laat zien of het verschil blijft.',
          alsoCold:
            '{name} is na het losrijden gefilmd: een opname vóór het losrijden laat zien of het verschil er vanaf het begin is.',
          alsoHard:
            'Gefilmd op zachte ondergrond: een opname op harde ondergrond kan verschillen laten zien die zachte ondergrond verbergt.',
          alsoSoft:
            'Gefilmd op harde ondergrond: een opname op zachte ondergrond laat zien of de ondergrond verschil maakt.',
          afterBlock:
            'Gefilmd na een zenuwblokkade: vergelijk met een opname van vóór de blokkade om te zien wat er veranderd is.',
          afterFlexion:
            'Gefilmd na een buigproef: vergelijk met een opname van vóór de proef om te zien wat er veranderd is.',
          shoeingFresh:
            '{name} is net beslagen: een nieuwe opname over een paar weken laat zien of de beweging zich zet.',
          shoeingDue:
            '{name} moet opnieuw beslagen worden: een opname na het beslaan laat zien of de beweging verandert.',
          allGood:
            '{name} beweegt gelijkmatig: als je de ondergrond en het losrijden aan deze analyse toevoegt, worden latere vergelijkingen makkelijker.',
          add: 'Voeg de opnameomstandigheden (ondergrond en losrijden) aan deze analyse toe: ze helpen om de verschillen te duiden en latere analyses te vergelijken.',
        },
      },
    },
    title: 'Analyse van {name} op {date}',
    description: 'De analyse bekijken en beheren',
    loadFailed: 'De analyse kon niet worden geladen. Misschien is ze verwijderd of niet meer met je gedeeld.',
    analysisInfo: 'Analyse-informatie',
    analysisInfoDescription: 'Details en betrouwbaarheid',
    loadingVideo: 'Video laden...',
    videoUnavailable: 'Video tijdelijk niet beschikbaar. Probeer het later opnieuw.',
    videoError: 'De video kon niet worden geladen. Probeer de pagina te vernieuwen.',
    videoDownloadStarting: 'Videodownload start...',
    videoWait: 'Even geduld terwijl de video laadt',
    loadNow: 'Nu laden',
    warnings: {
      title: 'Analysewaarschuwing',
      default:
        'Beperkte analysekwaliteit: zeer weinig passen gevonden. De resultaten zijn mogelijk niet betrouwbaar door te weinig bewegingsgegevens.',
    },
    medicalDisclaimer: {
      title: 'Medische disclaimer',
      description:
        'Pelmora is geen diagnostisch hulpmiddel. De resultaten zijn alleen ter informatie en vervangen geen advies van een dierenarts.',
    },
    tabs: {
      general: 'Algemeen',
      head: 'Kreupelheid',
      headBobbing: 'Kreupelheid',
      legAngles: 'Beenamplitude',
      anglesPerTime: 'Gewrichtshoeken',
    },
    cardBadge: {
      notJudged: 'Niet gemeten',
      anomaliesDetected: 'Afwijkingen gevonden',
      noIssues: 'Geen problemen',
      measuredOnly: 'Gemeten',
    },
    legLegend: {
      fine: 'Niets gevonden',
      finding: 'Bevinding (geel, oranje, rood: hoe sterk)',
      grey: 'Niet gemeten in deze video',
    },
    greyReason: {
      noData:
        'Grijze benen: deze video toont niet genoeg duidelijke passen van dat been om het te beoordelen.',
      oneDirection:
        'Gewrichtshoeken zijn grijs: het paard beweegt maar in één richting, dus links en rechts kunnen niet worden vergeleken. Film het in beide richtingen.',
    },
    general: {
      title: 'Algemeen overzicht & afwijkingen',
      description: 'Bekijk de algemene analyse van {name} en het overzicht van de gevonden afwijkingen.',
    },
    tabHeaders: {
      headBobbing: {
        title: 'Knikken van hoofd & bekken',
        description: 'Ongelijk knikken kan wijzen op kreupelheid voor of achter.',
      },
      legAngles: {
        title: 'Beenamplitude',
        description: 'Een duidelijk verschil kan wijzen op een beperkte bewegingsuitslag.',
      },
      anglesPerTime: {
        title: 'Gewrichtshoeken',
        description:
          'Hoe de gewrichten van {name} openen en sluiten tijdens de pas, links en rechts vergeleken.',
      },
    },
    dataUnavailable:
      'Gedetailleerde analysegegevens niet beschikbaar. Grafiekgegevens zijn alleen beschikbaar voor lokale analysebestanden.',
    headBobbing: {
      title: 'Knikken voor (hoofd)',
      description:
        'Deze lijngrafiek volgt de beweging van het hoofd en de voorvoeten. Hoofdknikken kan wijzen op kreupelheid voor.',
      walkWarningTitle: 'Analyse gemaakt in stap',
      walkWarningDesc:
        'Kreupelheid is in draf makkelijker te zien. Film je paard in draf en maak een nieuwe analyse voor nauwkeurigere resultaten.',
    },
    croupBobbing: {
      title: 'Knikken achter (kruis)',
      description:
        'Dit deel onderzoekt de verticale beweging van het kruis (bekken) en de achtervoeten. Een asymmetrische bekkenbeweging kan wijzen op kreupelheid achter.',
      detected: 'Knikken achter gevonden',
      noDetected: 'Geen knikken achter gevonden',
      noDetectedDesc: 'De analyse toont een normale bekkenbeweging zonder onregelmatigheden.',
      walkWarningTitle: 'Analyse gemaakt in stap',
      walkWarningDesc:
        'Kreupelheid is in draf makkelijker te zien. Film je paard in draf en maak een nieuwe analyse voor nauwkeurigere resultaten.',
    },
    anomalies: {
      pelvic_asymmetry: 'Asymmetrie van de bekkenbeweging',
    },
    hindSide: {
      left: 'linksachter',
      right: 'rechtsachter',
    },
    legAngles: 'Opening van de pas',
    legAnglesDesc: 'Hoe ver de passer tussen de twee hoeven opengaat wanneer elk been voor staat.',
    angleAsymmetryDetected: 'Hoekasymmetrie gevonden',
    frontLegsAnalysis: 'Verschil voorbenen',
    hindLegsAnalysis: 'Verschil achterbenen',
    noAngleIrregularitiesDetected: 'Geen hoekonregelmatigheden',
    noAngleIrregularitiesDetectedDesc: 'De analyse toont normale gewrichtshoeken zonder onregelmatigheden.',
  },
} satisfies Dictionary;
