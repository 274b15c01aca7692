import type { Dictionary } from '../../dictionary';

export default {
  analysisDetails: {
    errorCodes: {
      E_VIDEO_DOWNLOAD: 'Vi kunde inte ta emot videon. Försök skicka den igen.',
      E_VIDEO_UNREADABLE: 'Den här videon kunde inte läsas. Prova en annan video.',
      E_BACKGROUND_LOW_CONTRAST:
        'Hästen smälter in i bakgrunden i en del av videon, så dess ben kan inte följas på ett tillförlitligt sätt. Filma igen framför en bakgrund som kontrasterar mot hästen.',
      E_VIDEO_TOO_DARK:
        'Videon är för mörk för att följa hästens ben. Filma igen i dagsljus eller på en väl upplyst plats, så att hästen och dess ben syns tydligt.',
      E_PASS_LEGS_UNCLEAR:
        'Vi kunde inte skilja hästens vänstra och högra ben åt i den här videon, så resultaten skulle inte vara tillförlitliga. Filma igen med den främsta ljuskällan bakom dig eller vid din sida, inte bakom hästen, så att sidan mot kameran är väl upplyst.',
      E_VIDEO_NO_STREAM: 'Den här filen innehåller ingen video. Välj en annan.',
      E_VIDEO_FPS_LOW: 'Videons bildfrekvens är för låg. Filma med 30 fps eller mer.',
      E_VIDEO_TOO_SHORT: 'Videon är för kort. Filma minst 5 sekunder.',
      E_VIDEO_TOO_LONG: 'Videon är för lång. Korta den till 45 sekunder eller mindre.',
      E_VIDEO_RES_LOW: 'Videons upplösning är för låg. Filma i HD (720p) eller högre.',
      E_VIDEO_CONVERT: 'Vi kunde inte bearbeta den här videon. Prova en annan.',
      E_FRAMING_TOO_CLOSE:
        'Hästen är för nära kameran. Filma med hästen längre bort så att hela kroppen syns.',
      E_FRAMING_TOO_FAR:
        'Hästen är för långt från kameran. Filma med hästen närmare så att kroppens detaljer syns.',
      E_PASS_VIDEO_SHORT: 'Videon är för kort för analysen. Filma en längre video.',
      E_PASS_INSUFFICIENT:
        'Det gick inte att upptäcka tillräckligt många kroppsdelar. Se till att hästen syns tydligt.',
      E_PASS_NO_HORSE: 'Ingen häst upptäcktes i videon. Se till att hästen syns.',
      E_PASS_NO_DIRECTION:
        'Det gick inte att avgöra hästens riktning. Se till att hästen går tvärs över bilden.',
      E_PASS_DIRECTION_UNCLEAR: 'Det gick inte att tydligt avgöra hästens gångriktning.',
      E_PASS_SINGLE:
        'Bara en passage upptäcktes. Hästen måste komma in från ena sidan, korsa bilden och gå ut på andra sidan, sedan komma in igen från den sidan, korsa tillbaka och gå ut, så att båda sidorna av hästen filmas.',
      E_PASS_HORSE_STOPPED:
        'Det verkar som att hästen stannar under en passage. Den måste fortsätta röra sig utan att stanna tills den har lämnat bilden.',
      E_PASS_SPEED_MISMATCH:
        'Det verkar som att hästen rör sig i en annan gångart eller hastighet i de två passagerna (till exempel i skritt åt ena hållet och i trav tillbaka). Den måste hålla samma gångart och hastighet i båda passagerna.',
      E_PASS_LUNGING:
        'Det verkar som att hästen rör sig på en volt (till exempel på longerlina): den passerar en gång nära kameran och en gång långt från den. Filma två raka passager framför kameran, på samma avstånd, en i varje riktning.',
      E_CONFIG_NOT_FOUND: 'Något gick fel hos oss. Försök igen eller kontakta supporten.',
      E_CONFIG_LOAD: 'Något gick fel hos oss. Försök igen eller kontakta supporten.',
      E_CONFIG_FIX: 'Något gick fel hos oss. Försök igen eller kontakta supporten.',
      E_DLC_PROCESSING: 'Vi kunde inte analysera den här videon. Försök igen.',
      E_NO_CSV: 'Vi kunde inte slutföra analysen. Försök igen.',
      E_ANALYSIS_DATA: 'Vi kunde inte slutföra analysen. Försök igen.',
      E_UPLOAD: 'Det gick inte att spara analysresultaten. Försök igen.',
      E_UPLOAD_EMPTY: 'Inga analysresultat sparades. Försök igen.',
      E_GPU_UNAVAILABLE: 'Vi hade ett tillfälligt problem. Försök igen.',
      E_UPLOAD_RESULTS: 'Fel när analysresultaten sparades. Försök igen.',
      E_UNEXPECTED: 'Ett oväntat fel uppstod. Försök igen eller kontakta supporten.',
    },
    insights: {
      summaryTitle: 'Vad analysen säger',
      sectionTitles: {
        headBobbing: 'Resultat för huvud & bäcken',
        legReach: 'Resultat för benens amplitud',
        joints: 'Resultat för ledvinklar',
      },
      askAi: 'Fråga AI',
      openTab: 'Visa detaljer',
      actions: {
        newAnalysis: 'Ny analys',
        compare: 'Jämför analyser',
      },
      yourHorse: 'din häst',
      legs: {
        leftFront: 'vänster framben',
        rightFront: 'höger framben',
        leftHind: 'vänster bakben',
        rightHind: 'höger bakben',
      },
      pairs: {
        front: 'frambenen',
        hind: 'bakbenen',
        both: 'fram- och bakbenen',
      },
      areas: {
        headBobbing: 'Huvud och bäcken',
        legReach: 'Benens räckvidd',
        joints: 'Ledvinklar',
      },
      head: {
        intro:
          'En häst som känner obehag i ett ben försöker belasta det mindre: den lyfter huvudet när ett ömt framben sätts i marken, och bäckenet rör sig ojämnt när ett bakben gör ont. Här jämför vi de här rörelserna mellan vänster och höger sida.',
        frontSound: '{name} bär huvudet jämnt på båda frambenen.',
        front: {
          moderate:
            '{name} lyfter huvudet något mer när {leg} står på marken. Det kan vara ett tecken på obehag i det benet, men det är inte säkert: det är värt att undersöka närmare.',
          severe:
            '{name} lyfter huvudet tydligt mer när {leg} står på marken. Det är ett typiskt tecken på obehag i det benet: det är värt att låta kontrollera det.',
        },
        frontNoSide:
          '{name} bär huvudet ojämnt mellan de två frambenen, men det är inte tydligt vilket ben det gäller.',
        frontValue:
          'Skillnad vänster–höger: {diff}° i vinkeln mellan huvud och manke ({leftValue}° vid stöd på vänster framben, {rightValue}° vid stöd på höger framben).',
        frontDifference: 'Skillnad vänster–höger: {diff}° i vinkeln mellan huvud och manke.',
        frontValuePct:
          'Skillnad vänster–höger: {si} % av hur mycket vinkeln mellan huvud och manke ändras i varje steg.',
        verticalAgrees: 'Även huvudets upp- och nedrörelse pekar på {leg}, vilket gör fyndet tydligare.',
        verticalOther:
          'Huvudets upp- och nedrörelse pekar snarare på {leg}: filma igen för att se vilket som upprepas.',
        verticalOnly:
          'Det syns i huvudets upp- och nedrörelse, som pekar på {leg}; vinkeln mellan huvud och manke är jämn.',
        verticalEven: 'Huvudets upp- och nedrörelse är däremot jämn.',
        hindSound: 'Bäckenet rör sig jämnt på båda bakbenen.',
        hind: {
          moderate:
            'Bäckenet rör sig något mindre jämnt när {leg} står på marken. Det kan vara ett tecken på obehag i det benet, men det är inte säkert: det är värt att undersöka närmare.',
          severe:
            'Bäckenet rör sig tydligt ojämnt när {leg} står på marken. Det är ett typiskt tecken på obehag i det benet: det är värt att låta kontrollera det.',
        },
        hindValue: 'Skillnad vänster–höger: {si} % av bäckenets upp- och nedrörelse.',
        hindImpact: 'Skillnaden syns när bakhoven sätts i marken.',
        hindPushOff: 'Skillnaden syns när bakhoven trycker ifrån.',
        hindBoth: 'Skillnaden syns både när bakhoven sätts i marken och när den trycker ifrån.',
        hindConfirm:
          'Fynd i bakbenen är svårare att se än i frambenen: titta på {name} i trav på rak linje för att bekräfta det.',
        hindWalk:
          'I skritt rör sig bäckenet mindre än i trav: en inspelning där {name} travar visar bakbenen tydligare.',
      },
      compensation: {
        sameSide:
          'Fynden för {front} och {hind} ligger på samma sida: det ena kan vara hästens sätt att kompensera för det andra.',
        diagonal:
          'Fynden för {front} och {hind} ligger på motsatta sidor: ett ömt bakben kan få huvudet att röra sig som om frambenet på andra sidan var drabbat, och tvärtom.',
      },
      reach: {
        intro:
          'En häst som avlastar ett ben tar ofta kortare steg: det benet svingar och öppnar sig mindre än det motsatta. Här jämför vi hur långt varje ben når, vänster mot höger.',
        frontEven: 'Frambenen når ungefär lika långt.',
        hindEven: 'Bakbenen når ungefär lika långt.',
        uneven: {
          moderate:
            '{leg} når kortare än det motsatta benet (ungefär {diff}° mindre). Hästen kanske tar kortare steg på den sidan, men det är inte säkert: det är värt att undersöka närmare.',
          severe:
            '{leg} når tydligt kortare än {other} (ungefär {diff}° mindre). Hästen tar troligen kortare steg på den sidan: det är värt att låta kontrollera det.',
        },
        values: 'Genomsnittlig öppning: vänster {leftValue}°, höger {rightValue}°.',
        openingOther:
          'Stegens öppning pekar snarare på {leg} (ungefär {diff}° mindre): filma igen för att se vilket som upprepas.',
        swing: {
          front: {
            moderate:
              '{leg} svingar något kortare bakåt än det motsatta benet (ungefär {diff}° mindre). Hästen kanske tar kortare steg på den sidan, men det är inte säkert: det är värt att undersöka närmare.',
            severe:
              '{leg} svingar tydligt kortare bakåt än det motsatta benet (ungefär {diff}° mindre). Hästen tar troligen kortare steg på den sidan: det är värt att låta kontrollera det.',
          },
          hind: {
            moderate:
              '{leg} svingar något kortare framåt än det motsatta benet (ungefär {diff}° mindre). Hästen kanske tar kortare steg på den sidan, men det är inte säkert: det är värt att undersöka närmare.',
            severe:
              '{leg} svingar tydligt kortare framåt än det motsatta benet (ungefär {diff}° mindre). Hästen tar troligen kortare steg på den sidan: det är värt att låta kontrollera det.',
          },
          frontValues: 'Genomsnittligt sving bakåt: vänster {leftValue}°, höger {rightValue}°.',
          hindValues: 'Genomsnittligt sving framåt: vänster {leftValue}°, höger {rightValue}°.',
          hindTrot:
            'I trav är bakbenens sving framåt lättast att jämföra, så den här skillnaden förtjänar uppmärksamhet.',
        },
        noData: 'Det fanns inte tillräckligt många tydliga steg för att jämföra hur långt benen når.',
      },
      joints: {
        intro:
          'Varje led öppnas och sluts i varje steg. Vi jämför lederna på vänster och höger sida och tar hänsyn till hur mycket vinklarna brukar variera mellan två inspelningar av en frisk häst.',
        noData:
          'Ledvinklarna kunde inte jämföras: båda sidorna av hästen behöver filmas, genom att den passerar kameran en gång åt varje håll.',
        measured: 'Vi har jämfört ledvinklarna för {name} mellan vänster och höger sida.',
        colours: 'Grönt betyder inom den vanliga variationen, orange en större skillnad än vanligt.',
        allUsual: 'Alla skillnader ligger inom den vanliga variationen mellan inspelningar.',
        opensLess:
          '{joint} öppnas mindre än på motsatt sida: {diff}° mindre i det mest öppna läget (vänster {left}°, höger {right}°).',
        foldsLess:
          '{joint} böjs mindre än på motsatt sida: {diff}° mindre i det mest böjda läget (vänster {left}°, höger {right}°).',
        rangeLess:
          '{joint} rör sig över ett mindre omfång än på motsatt sida: {diff}° mindre (vänster {left}°, höger {right}°).',
        fetlockDrop:
          '{joint} sjunker annorlunda än på motsatt sida när benet bär vikt: {diff}° skillnad i den lägsta punkten (vänster {left}°, höger {right}°).',
        fetlockLift:
          '{joint} böjs mindre än på motsatt sida när hoven lyfts: {diff}° skillnad (vänster {left}°, höger {right}°).',
        seenBefore:
          'Det är mer än den vanliga variationen (ungefär ±{range}°) och har redan setts den {dates}: det upprepas.',
        beyondUsual:
          'Det är mer än den vanliga variationen mellan inspelningar (ungefär ±{range}°): filma {name} igen för att se om det upprepas.',
        subjects: {
          left: {
            Shoulder: 'vänster bog',
            Elbow: 'vänster armbåge',
            Carpus: 'vänster framknä (karpus)',
            FrontFetlock: 'vänster främre kotled',
            Hip: 'vänster höft',
            Stifle: 'vänster knäled',
            Hock: 'vänster hasled',
            HindFetlock: 'vänster bakre kotled',
          },
          right: {
            Shoulder: 'höger bog',
            Elbow: 'höger armbåge',
            Carpus: 'höger framknä (karpus)',
            FrontFetlock: 'höger främre kotled',
            Hip: 'höger höft',
            Stifle: 'höger knäled',
            Hock: 'höger hasled',
            HindFetlock: 'höger bakre kotled',
          },
        },
      },
      notes: {
        quality:
          'Videokvaliteten är begränsad: se resultaten som en fingervisning och filma igen under bättre förhållanden om du kan.',
        qualityFewStrides:
          'Videokvaliteten är begränsad och bara några få steg kunde mätas: se resultaten som en fingervisning och filma igen med fler tydliga steg.',
        fewStrides:
          'Bara några få steg kunde mätas, så resultaten är mindre tillförlitliga: en längre inspelning ger en tydligare bild.',
        gait: {
          unknown: 'Gångarten kändes inte igen, så gränserna för skritt användes.',
          other:
            'Analysen är gjord för skritt och trav: i den här gångarten är resultaten mindre tillförlitliga.',
        },
        oneDirection:
          'Hästen filmades bara åt ett håll: för att jämföra lederna på båda sidor, filma den när den passerar kameran en gång åt varje håll.',
      },
      report: {
        headNone: 'Huvud och bäcken rör sig jämnt: inga tecken på hälta i de här rörelserna.',
        headLegs: {
          moderate: 'Huvud och bäcken visar en tydlig asymmetri, som stämmer med en hälta i {legs}.',
          severe: '{name} visar en markant asymmetri i huvud och bäcken, typisk för en hälta i {legs}.',
        },
        headLeg: {
          moderate: '{name} visar i rörelsen en möjlig asymmetri i {leg}: det är värt att undersöka närmare.',
          severe: '{name} visar i rörelsen en markant asymmetri i {leg}.',
        },
        headGeneric: '{name} rör huvudet eller bäckenet ojämnt, utan att det pekar på ett bestämt ben.',
        reachNone: 'Benen når ungefär lika långt på båda sidor.',
        reachNoData: 'Det fanns inte tillräckligt många tydliga steg för att jämföra hur långt benen når.',
        reach: {
          moderate: '{pairs} når något kortare på ena sidan: det är värt att undersöka närmare.',
          severe: '{pairs} når tydligt kortare på ena sidan.',
        },
        jointsRepeat:
          'Ledvinklar: en större skillnad vänster–höger än vanligt har redan setts den {dates}: den upprepas, så det är ett tydligt fynd.',
        jointsBeyond:
          'Ledvinklar: några skillnader vänster–höger hos {name} är större än den vanliga variationen mellan inspelningar.',
        jointsUsual:
          'Ledvinklar: skillnaderna vänster–höger ligger inom den vanliga variationen mellan inspelningar.',
        jointsNeutral: 'De här ledmätningarna visas som information, utan bedömning.',
        historyHead: 'Ett liknande fynd i huvudet har redan setts den {dates}.',
        historyPelvis: 'Ett liknande fynd i bäckenet har redan setts den {dates}.',
        historyReachFront: 'Ett liknande fynd i frambenens räckvidd har redan setts den {dates}.',
        historyReachHind: 'Ett liknande fynd i bakbenens räckvidd har redan setts den {dates}.',
      },
      cross: {
        headEvenOtherUneven:
          'I den här analysen rör sig huvud och bäcken jämnt, men andra delar visar skillnader ({areas}): det är värt att titta på dem också.',
        reachEvenHeadUneven:
          'Benen når jämnt, men huvud och bäcken visar en skillnad: titta på den delen också.',
        reachUnevenHeadEven:
          'Huvud och bäcken rör sig jämnt, men benens räckvidd skiljer sig: ett kortare steg kan synas innan huvudet eller bäckenet visar något.',
        otherUneven:
          'Benen når jämnt, men andra delar visar skillnader ({areas}): det är värt att titta på dem också.',
        sectionEven: 'Inget i den här delen tyder på ett problem, och de andra delarna är också jämna.',
      },
      curiosity: {
        title: 'Visste du?',
        headBobbing: {
          one: 'Veterinärer har länge tittat på huvudet för att upptäcka ett ömt framben: huvudet går upp när det ömma benet sätts i marken och ned när det friska gör det.',
          two: 'En häst med ett ömt bakben kan också nicka med huvudet, som om ett framben gjorde ont: därför bedöms huvud och bäcken tillsammans.',
          three:
            'Små asymmetrier är vanliga även hos hästar som inte är halta: det som betyder mest är hur stora de är och om de upprepas.',
        },
        legReach: {
          one: 'Att korta steget är ett av sätten som en häst skyddar ett ömt ben på: benet är kortare tid långt från kroppen.',
          two: 'Underlag, skoning och tempo påverkar hur långt en häst når: inspelningar under liknande förhållanden är lättast att jämföra.',
          three:
            'Frambenen bär ungefär 60 % av hästens vikt, vilket är ett skäl till att problem i frambenen är vanligare.',
        },
        joints: {
          one: 'Kotleden sjunker under hästens vikt i varje steg, och sjunker mer ju mer vikt benet bär.',
          two: 'Hasleden och knäleden hos en häst är kopplade: när den ena böjs, böjs den andra med.',
          three:
            'Vinklar som mäts i en video blir aldrig exakt lika på båda sidor: därför jämförs varje skillnad med den vanliga variationen mellan inspelningar.',
        },
      },
      nextSteps: {
        vet: 'Vi rekommenderar att du låter en veterinär undersöka {name} och visar den här analysen.',
        vetTwo:
          'Ett veterinärbesök är en bra idé: visa den här analysen så att veterinären kan undersöka {name} där det behövs.',
        vetThree:
          'Boka en veterinärundersökning för {name} och ta med den här analysen: den hjälper till att rikta undersökningen.',
        rescan: 'Spela in en ny analys om några dagar för att se om skillnaden upprepas.',
        repeatFindings: 'Att analysera {name} igen över tid visar om de här fynden förändras.',
        repeatEven:
          'Analysera {name} igen då och då: en dokumenterad jämn rörelse hjälper dig att tidigt märka förändringar.',
        conditions: {
          alsoWarm: '{name} filmades kall: en inspelning efter uppvärmning visar om skillnaden finns kvar.',
          alsoCold:
            '{name} filmades efter uppvärmning: en inspelning före uppvärmningen visar om skillnaden finns där från början.',
          alsoHard:
            'Filmad på mjukt underlag: en inspelning på hårt underlag kan visa skillnader som det mjuka underlaget döljer.',
          alsoSoft:
            'Filmad på hårt underlag: en inspelning på mjukt underlag visar om underlaget gör skillnad.',
          afterBlock:
            'Filmad efter en nervblockad: jämför med en inspelning gjord före blockaden för att se vad som ändrats.',
          afterFlexion:
            'Filmad efter ett böjprov: jämför med en inspelning gjord före provet för att se vad som ändrats.',
          shoeingFresh:
            '{name} är nyskodd: en ny inspelning om ett par veckor visar om rörelsen stabiliseras.',
          shoeingDue: '{name} behöver skos om: en inspelning efter skoningen visar om rörelsen förändras.',
          allGood:
            '{name} rör sig jämnt: om du lägger till underlag och uppvärmning i den här analysen blir senare jämförelser enklare.',
          add: 'Lägg till inspelningsförhållandena (underlag och uppvärmning) i den här analysen: de hjälper dig att tolka skillnaderna och jämföra senare analyser.',
        },
      },
    },
    title: 'Analys av {name} den {date}',
    description: 'Visa och hantera analysen',
    loadFailed: 'Det gick inte att läsa in analysen. Den kan ha tagits bort eller delas inte längre med dig.',
    analysisInfo: 'Analysinformation',
    analysisInfoDescription: 'Detaljer och tillförlitlighet',
    loadingVideo: 'Laddar video...',
    videoUnavailable: 'Videon är tillfälligt otillgänglig. Försök igen senare.',
    videoError: 'Det gick inte att läsa in videon. Prova att uppdatera sidan.',
    videoDownloadStarting: 'Videonedladdningen startar...',
    videoWait: 'Vänta medan videon laddas',
    loadNow: 'Ladda nu',
    warnings: {
      title: 'Analysvarning',
      default:
        'Begränsad analyskvalitet: mycket få steg hittades. Resultaten kan vara otillförlitliga på grund av för lite rörelsedata.',
    },
    medicalDisclaimer: {
      title: 'Medicinsk ansvarsfriskrivning',
      description:
        'Pelmora är inget diagnosverktyg. Resultaten är endast för information och ersätter inte veterinärens råd.',
    },
    tabs: {
      general: 'Allmänt',
      head: 'Hälta',
      headBobbing: 'Hälta',
      legAngles: 'Benens amplitud',
      anglesPerTime: 'Ledvinklar',
    },
    cardBadge: {
      notJudged: 'Inte mätt',
      anomaliesDetected: 'Avvikelser hittade',
      noIssues: 'Inga problem',
      measuredOnly: 'Mätt',
    },
    legLegend: {
      fine: 'Inget hittat',
      finding: 'Fynd (gult, orange, rött: hur starkt)',
      grey: 'Inte mätt i den här videon',
    },
    greyReason: {
      noData: 'Grå ben: videon visar inte tillräckligt många tydliga steg av det benet för att bedöma det.',
      oneDirection:
        'Ledvinklarna är grå: hästen rör sig bara åt ett håll, så vänster och höger kan inte jämföras. Filma den åt båda hållen.',
    },
    general: {
      title: 'Allmän översikt & avvikelser',
      description: 'Se den allmänna analysen av {name} och översikten över hittade avvikelser.',
    },
    tabHeaders: {
      headBobbing: {
        title: 'Nickning av huvud & bäcken',
        description: 'Ojämn nickning kan tyda på hälta fram eller bak.',
      },
      legAngles: {
        title: 'Benens amplitud',
        description: 'En tydlig skillnad kan tyda på ett begränsat rörelseomfång.',
      },
      anglesPerTime: {
        title: 'Ledvinklar',
        description:
          'Hur lederna hos {name} öppnas och sluts under steget, jämfört mellan vänster och höger sida.',
      },
    },
    dataUnavailable: 'Detaljerade analysdata saknas. Diagramdata finns bara för lokala analysfiler.',
    headBobbing: {
      title: 'Nickning fram (huvud)',
      description:
        'Linjediagrammet följer rörelsen hos huvudet och framfötterna. Huvudnickning kan tyda på hälta fram.',
      walkWarningTitle: 'Analys gjord i skritt',
      walkWarningDesc:
        'Hälta syns lättare i trav. Filma hästen i trav och gör en ny analys för säkrare resultat.',
    },
    croupBobbing: {
      title: 'Nickning bak (kors)',
      description:
        'Den här delen analyserar den vertikala rörelsen hos korset (bäckenet) och bakfötterna. Asymmetrisk bäckenrörelse kan tyda på hälta bak.',
      detected: 'Nickning bak hittad',
      noDetected: 'Ingen nickning bak hittad',
      noDetectedDesc: 'Analysen visar normal bäckenrörelse utan oregelbundenheter.',
      walkWarningTitle: 'Analys gjord i skritt',
      walkWarningDesc:
        'Hälta syns lättare i trav. Filma hästen i trav och gör en ny analys för säkrare resultat.',
    },
    anomalies: {
      pelvic_asymmetry: 'Asymmetri i bäckenrörelsen',
    },
    hindSide: {
      left: 'vänster bak',
      right: 'höger bak',
    },
    legAngles: 'Stegöppning',
    legAnglesDesc: 'Hur långt passaren mellan de två hovarna öppnas när varje ben är fram.',
    angleAsymmetryDetected: 'Vinkelasymmetri hittad',
    frontLegsAnalysis: 'Skillnad frambenen',
    hindLegsAnalysis: 'Skillnad bakbenen',
    noAngleIrregularitiesDetected: 'Inga vinkeloregelbundenheter',
    noAngleIrregularitiesDetectedDesc: 'Analysen visar normala ledvinklar utan oregelbundenheter.',
  },
} satisfies Dictionary;
