export default {
  videoEditor: {
    validation: {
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
  },
};
