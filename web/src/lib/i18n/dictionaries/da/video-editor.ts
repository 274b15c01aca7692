import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    validation: {
      warnings: 'Bemærk før du fortsætter',
      passed: 'Videoen ser god ud',
      allGood: 'Ingen problemer fundet.',
      error: {
        multipleHorses:
          'Det ser ud til, at der kan være mere end én hest i videoen. Film kun den hest, du vil analysere, uden andre heste i billedet.',
        cameraFollowingOrStationary:
          'Det ser ud til, at hesten bliver næsten samme sted: kameraet følger måske hesten, eller hesten krydser måske ikke billedet fra siden. Hold kameraet stille (stativ anbefales), og film to lige passager foran det.',
        cameraMoved:
          'Det ser ud til, at kameraet bevæger sig under optagelsen: det drejer eller glider væk fra, hvor det startede. Hold telefonen stille under hele videoen: en telefonholder eller et stativ er bedst, men at holde den roligt i hånden er også fint.',
        horseClippedTop:
          'Det ser ud til, at hesten er skåret af foroven i {percent} % af billederne. Lad der være lidt mere plads over hesten.',
        horseClippedBottom:
          'Det ser ud til, at hesten er skåret af forneden i {percent} % af billederne. Lad der være lidt mere plads under hesten.',
        trimStartsInside:
          'Det ser ud til, at videoen starter med hesten allerede i billedet. Start optagelsen, før hesten kommer ind: den skal komme ind fra den ene side, gå ud i den anden, derefter komme ind igen og gå ud igen.',
        trimEndsInside:
          'Det ser ud til, at videoen slutter med hesten stadig i billedet. Bliv ved med at filme, indtil hesten er kommet tilbage den modsatte vej og har forladt billedet.',
        passDidntEnterFromEdge:
          'Det ser ud til, at en passage starter med hesten allerede tæt på midten af billedet. Hver passage skal starte med, at hesten kommer ind fra kanten af billedet.',
        passDidntExitFromEdge:
          'Det ser ud til, at en passage slutter, før hesten forlader billedet. Hver passage skal slutte med, at hesten går ud i den modsatte side af billedet.',
        horseStoppedDuringPass:
          'Det ser ud til, at hesten stopper under en passage. Den skal blive ved med at bevæge sig uden at stoppe, indtil den har forladt billedet.',
        noDirectionalPass:
          'Det ser ud til, at der mangler passager i begge retninger. Hesten skal komme ind fra den ene side og gå ud i den anden, derefter komme ind igen fra den side og gå ud, så begge sider af hesten bliver filmet.',
        singlePass:
          'Det ser ud til, at der kun er én tydelig passage. Når hesten er gået ud, skal den komme ind igen fra samme side, krydse tilbage og gå ud, så også dens anden side bliver filmet.',
        noCompletePasses:
          'Vi kunne ikke finde to hele passager. Hesten skal komme ind fra den ene side, krydse og gå ud i den anden, derefter komme ind igen fra den side, krydse tilbage og gå ud: på den måde bliver begge sider af hesten filmet.',
        mountingHorseUnsupported:
          'Det ser ud til, at en person sidder på eller rider hesten. Analyse af redne heste understøttes ikke endnu. Film hesten, mens den bevæger sig frit eller føres ved hånden, uden rytter.',
        lungingUnsupported:
          'Det ser ud til, at hesten longeres eller bevæger sig i en cirkel og kommer tættere på og længere væk fra kameraet. Denne type bevægelse understøttes ikke endnu. Film i stedet to lige passager foran kameraet: én fra venstre mod højre og én fra højre mod venstre, eller omvendt.',
        depthMovementUnsupported:
          'Det ser ud til, at hesten mest bevæger sig mod og væk fra kameraet og ændrer størrelse meget. Film i stedet hesten fra siden med to lige passager foran kameraet: én fra venstre mod højre og én fra højre mod venstre, eller omvendt.',
        tooManyPasses:
          'Det ser ud til, at der er {count} hele passager. Brug indtil videre kun 2 lige passager, én i hver retning.',
        passesSameDirection:
          'Det ser ud til, at begge passager går i samme retning. Den anden passage skal gå den modsatte vej: hesten kommer ind igen fra den side, hvor den gik ud, så dens anden side bliver filmet.',
        cameraNotLevel:
          'Det ser ud til, at hesten bevæger sig tydeligt op eller ned i billedet under en passage. Hold kameraet mere vandret, og vælg en så flad rute som muligt.',
        backgroundLowContrast:
          'Fra {start} til {end} går hesten i ét med baggrunden: pelsen har samme farve som det, der er bagved, så benene kan ikke følges pålideligt. Optag igen foran en baggrund, der står i kontrast til hesten, for eksempel en mur eller et hegn i en anden farve.',
        videoTooDark:
          'Det ser ud til, at videoen er for mørk: hesten og dens ben skiller sig ikke nok ud til at kunne følges pålideligt. Optag igen i dagslys eller et godt oplyst sted.',
      },
      warning: {
        backgroundLowContrast:
          'Fra {start} til {end} har baggrunden bag hesten samme farve som pelsen, så hesten kan være svær at følge. Optag om muligt foran en baggrund, der står i kontrast til hesten.',
        horseRarelyVisible:
          'Det ser ud til, at hesten kun er synlig i {percent} % af billederne. Hold videoen kort: start lige før hesten kommer ind, og stop, når den er kommet tilbage den modsatte vej og har forladt billedet.',
        cameraShaky:
          'Det ser ud til, at videoen er rystet: kameraet bevæger sig under optagelsen. Læg telefonen på noget stabilt, eller brug et stativ, så målingerne bliver mere præcise.',
        oftenTooFar:
          'Det ser ud til, at hesten er lidt for langt væk i {percent} % af billederne. Gå lidt tættere på.',
        oftenTooClose:
          'Det ser ud til, at hesten er lidt for tæt på i {percent} % af billederne. Gå lidt længere tilbage.',
        personOverlappingHorse:
          'Det ser ud til, at en person dækker for hesten. Prøv at holde personen bag hesten set fra kameraet, så hestens omrids forbliver tydeligt.',
        passesSpeedMismatch:
          'Det ser ud til, at de to passager har forskellig fart (omkring {ratio}×). Prøv at holde en lignende fart i begge retninger.',
        passesDifferentGait:
          'Det ser ud til, at hesten bevæger sig i forskellig gangart eller fart i de to passager (for eksempel skridt den ene vej og trav tilbage). Den skal holde samme gangart og fart i begge passager.',
        inconsistentSpeed:
          'Det ser ud til, at hestens fart ændrer sig under en passage. Prøv at holde en mere jævn fart, indtil hesten forlader billedet.',
      },
      info: {
        bothDirectionsDetected: 'To passager i modsatte retninger fundet.',
      },
      errorBody:
        'Vi kunne ikke tjekke denne video. Du kan fortsætte alligevel, men hvis hesten ikke er godt indrammet, virker analysen måske ikke.',
    },
    title: 'Klip din video',
    description:
      'Vælg den del af videoen, der viser hesten. Du kan også klippe et midterstykke væk, hvor hesten forlader billedet.',
    auto: {
      description: 'Pelmora forbereder din video automatisk.',
    },
    tooLarge:
      'Videofilen er for stor (maks. 500MB). Optag kortere klip, eller komprimer videoen, før du uploader den.',
    loadFailed: 'Videoen kunne ikke indlæses',
    unsupportedTitle: 'Videoformatet understøttes ikke',
    unsupportedDesc: 'Dette videoformat understøttes ikke. Brug en anden video.',
    processFailed: 'Videoen kunne ikke behandles',
    noVideo: 'Ingen video indlæst',
    tooShort: 'Videoen skal være mindst 2 sekunder lang',
    keepFailed: 'Videoen kunne ikke gemmes. Prøv igen.',
    preparing: 'Din video forberedes…',
    preparingDesc: 'Foranalyse i gang: de to passager findes, og videoen kontrolleres.',
    processing: 'Videoen behandles...',
    processingDesc: 'Videoen klippes, og lyden fjernes før upload. Det kan tage et øjeblik...',
    checking: 'Videoen kontrolleres',
    checkingDesc: 'Hesten findes, udsnit og passagernes retning kontrolleres…',
    fps: '{fps} billeder/s',
    autoUnavailable:
      'Automatisk forberedelse er ikke tilgængelig lige nu. Vælg selv den del af videoen med de to passager.',
    adjustingBanner: 'Du justerer det automatiske udvalg i hånden.',
    backToAuto: 'Tilbage til automatisk udvalg',
    timeline: 'Den del af videoen, der beholdes',
    cutManually: 'Klip i hånden',
    cutMiddle: 'Klip midterstykket væk',
    removeCut: 'Fjern klippet',
    confirm: 'Bekræft og fortsæt',
    editAgain: 'Rediger igen',
    recordNew: 'Optag en ny video',
    chooseAnother: 'Vælg en anden video',
    keepForLater: 'Gem til senere',
    delete: 'Slet',
    continueAnyway: 'Fortsæt alligevel',
    result: {
      failed: 'Videoen skal rettes, før du fortsætter',
      selectedPart: 'Valgt del: {start} – {end}',
      selectedPartWithCut:
        'Valgt del: {start} – {end}, uden {cutStart} – {cutEnd}, hvor hesten er uden for billedet',
      qualityFailed:
        'Denne video er for kort, eller kvaliteten er for lav til at blive analyseret. Rediger den, eller optag en ny.',
    },
    checkError: {
      title: 'Videoen kunne ikke kontrolleres',
      body: 'Vi kunne ikke kontrollere denne video. Du kan fortsætte alligevel, men hvis hesten ikke er godt i billedet, virker analysen måske ikke.',
    },
  },
} satisfies Dictionary;
