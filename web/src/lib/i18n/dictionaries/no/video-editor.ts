import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    validation: {
      warnings: 'Merk deg dette før du fortsetter',
      passed: 'Videoen ser bra ut',
      allGood: 'Ingen problemer funnet.',
      error: {
        multipleHorses:
          'Det ser ut til at det kan være mer enn én hest i videoen. Film bare hesten du vil analysere, uten andre hester i bildet.',
        cameraFollowingOrStationary:
          'Det ser ut til at hesten blir nesten på samme sted: kameraet følger kanskje hesten, eller hesten krysser kanskje ikke bildet fra siden. Hold kameraet i ro (stativ anbefales) og film to rette passeringer foran det.',
        cameraMoved:
          'Det ser ut til at kameraet beveger seg under opptaket: det dreier eller glir bort fra der det startet. Hold telefonen i ro gjennom hele videoen: en telefonholder eller et stativ er best, men å holde den stødig i hånden går også fint.',
        horseClippedTop:
          'Det ser ut til at hesten er kuttet av øverst i {percent} % av bildene. La det være litt mer plass over hesten.',
        horseClippedBottom:
          'Det ser ut til at hesten er kuttet av nederst i {percent} % av bildene. La det være litt mer plass under hesten.',
        trimStartsInside:
          'Det ser ut til at videoen starter med hesten allerede i bildet. Start opptaket før hesten kommer inn: den må komme inn fra den ene siden, gå ut på den andre, så komme inn igjen og gå ut på nytt.',
        trimEndsInside:
          'Det ser ut til at videoen slutter med hesten fortsatt i bildet. Fortsett å filme til hesten har kommet tilbake motsatt vei og forlatt bildet.',
        passDidntEnterFromEdge:
          'Det ser ut til at en passering starter med hesten allerede nær midten av bildet. Hver passering må starte med at hesten kommer inn fra kanten av bildet.',
        passDidntExitFromEdge:
          'Det ser ut til at en passering slutter før hesten forlater bildet. Hver passering må slutte med at hesten går ut på motsatt side av bildet.',
        horseStoppedDuringPass:
          'Det ser ut til at hesten stopper under en passering. Den må fortsette å bevege seg uten å stoppe til den har forlatt bildet.',
        noDirectionalPass:
          'Det ser ut til at passeringer i begge retninger mangler. Hesten må komme inn fra den ene siden og gå ut på den andre, så komme inn igjen fra den siden og gå ut, slik at begge sider av hesten blir filmet.',
        singlePass:
          'Det ser ut til at det bare er én tydelig passering. Etter å ha gått ut må hesten komme inn igjen fra samme side, krysse tilbake og gå ut, slik at også den andre siden blir filmet.',
        noCompletePasses:
          'Vi fant ikke to hele passeringer. Hesten må komme inn fra den ene siden, krysse og gå ut på den andre, så komme inn igjen fra den siden, krysse tilbake og gå ut: slik blir begge sider av hesten filmet.',
        mountingHorseUnsupported:
          'Det ser ut til at en person sitter på eller rir hesten. Analyse av hest under rytter støttes ikke ennå. Film hesten i fri bevegelse eller ledet for hånd, uten rytter.',
        lungingUnsupported:
          'Det ser ut til at hesten longeres eller beveger seg i sirkel og kommer nærmere og lenger fra kameraet. Denne typen bevegelse støttes ikke ennå. Film i stedet to rette passeringer foran kameraet: én fra venstre mot høyre og én fra høyre mot venstre, eller omvendt.',
        depthMovementUnsupported:
          'Det ser ut til at hesten hovedsakelig beveger seg mot og bort fra kameraet og endrer størrelse mye. Film i stedet hesten fra siden med to rette passeringer foran kameraet: én fra venstre mot høyre og én fra høyre mot venstre, eller omvendt.',
        tooManyPasses:
          'Det ser ut til at det er {count} hele passeringer. Bruk foreløpig bare 2 rette passeringer, én i hver retning.',
        passesSameDirection:
          'Det ser ut til at begge passeringene går i samme retning. Den andre passeringen må gå motsatt vei: hesten kommer inn igjen fra siden der den gikk ut, slik at den andre siden blir filmet.',
        cameraNotLevel:
          'Det ser ut til at hesten beveger seg tydelig opp eller ned i bildet under en passering. Hold kameraet mer i vater og velg en så flat vei som mulig.',
        backgroundLowContrast:
          'Fra {start} til {end} går hesten i ett med bakgrunnen: pelsen har samme farge som det som er bak, så bena kan ikke følges pålitelig. Film på nytt foran en bakgrunn som skiller seg fra hesten, for eksempel en vegg eller et gjerde i en annen farge.',
        videoTooDark:
          'Det ser ut til at videoen er for mørk: hesten og bena skiller seg ikke nok ut til å kunne følges pålitelig. Film på nytt i dagslys eller på et godt opplyst sted.',
      },
      warning: {
        backgroundLowContrast:
          'Fra {start} til {end} har bakgrunnen bak hesten samme farge som pelsen, så hesten kan være vanskelig å følge. Film om mulig foran en bakgrunn som skiller seg fra hesten.',
        horseRarelyVisible:
          'Det ser ut til at hesten bare er synlig i {percent} % av bildene. Hold videoen kort: start like før hesten kommer inn, og stopp når den har kommet tilbake motsatt vei og forlatt bildet.',
        cameraShaky:
          'Det ser ut til at videoen er ustø: kameraet beveger seg under opptaket. Legg telefonen på noe stødig eller bruk et stativ, så blir målingene mer nøyaktige.',
        oftenTooFar:
          'Det ser ut til at hesten er litt for langt unna i {percent} % av bildene. Gå litt nærmere.',
        oftenTooClose:
          'Det ser ut til at hesten er litt for nær i {percent} % av bildene. Gå litt lenger bakover.',
        personOverlappingHorse:
          'Det ser ut til at en person dekker hesten. Prøv å holde personen bak hesten sett fra kameraet, slik at omrisset av hesten forblir tydelig.',
        passesSpeedMismatch:
          'Det ser ut til at de to passeringene har ulik fart (omtrent {ratio}×). Prøv å holde omtrent samme fart i begge retninger.',
        passesDifferentGait:
          'Det ser ut til at hesten beveger seg i ulik gangart eller fart i de to passeringene (for eksempel skritt den ene veien og trav tilbake). Den må holde samme gangart og fart i begge passeringene.',
        inconsistentSpeed:
          'Det ser ut til at farten til hesten endrer seg under en passering. Prøv å holde en jevnere fart til hesten forlater bildet.',
      },
      info: {
        bothDirectionsDetected: 'To passeringer i motsatte retninger funnet.',
      },
      errorBody:
        'Vi kunne ikke sjekke denne videoen. Du kan fortsette likevel, men hvis hesten ikke er godt innrammet, kan det hende analysen ikke fungerer.',
    },
    title: 'Klipp videoen',
    description:
      'Velg delen av videoen som viser hesten. Du kan også klippe bort et midtparti der hesten går ut av bildet.',
    auto: {
      description: 'Pelmora forbereder videoen din automatisk.',
    },
    tooLarge:
      'Videofilen er for stor (maks 500MB). Ta opp kortere klipp eller komprimer videoen før du laster den opp.',
    loadFailed: 'Kunne ikke laste inn videoen',
    unsupportedTitle: 'Videoformatet støttes ikke',
    unsupportedDesc: 'Dette videoformatet støttes ikke. Bruk en annen video.',
    processFailed: 'Kunne ikke behandle videoen',
    noVideo: 'Ingen video lastet inn',
    tooShort: 'Videoen må være minst 2 sekunder lang',
    keepFailed: 'Videoen kunne ikke tas vare på. Prøv igjen.',
    preparing: 'Videoen din forberedes…',
    preparingDesc: 'Foranalyse pågår: de to passeringene letes opp og videoen kontrolleres.',
    processing: 'Videoen behandles...',
    processingDesc: 'Videoen klippes og lyden fjernes før opplasting. Dette kan ta litt tid...',
    checking: 'Videoen kontrolleres',
    checkingDesc: 'Hesten letes opp, utsnitt og retningen på passeringene kontrolleres…',
    fps: '{fps} bilder/s',
    autoUnavailable:
      'Automatisk forberedelse er ikke tilgjengelig akkurat nå. Velg selv delen av videoen med de to passeringene.',
    adjustingBanner: 'Du justerer det automatiske utvalget for hånd.',
    backToAuto: 'Tilbake til automatisk utvalg',
    timeline: 'Delen av videoen som beholdes',
    cutManually: 'Klipp for hånd',
    cutMiddle: 'Klipp bort midtpartiet',
    removeCut: 'Fjern klippet',
    confirm: 'Bekreft og fortsett',
    editAgain: 'Rediger igjen',
    recordNew: 'Ta opp en ny video',
    chooseAnother: 'Velg en annen video',
    keepForLater: 'Ta vare på til senere',
    delete: 'Slett',
    continueAnyway: 'Fortsett likevel',
    result: {
      failed: 'Videoen må rettes før du fortsetter',
      selectedPart: 'Valgt del: {start} – {end}',
      selectedPartWithCut:
        'Valgt del: {start} – {end}, uten {cutStart} – {cutEnd} der hesten er utenfor bildet',
      qualityFailed:
        'Denne videoen er for kort eller har for lav kvalitet til å analyseres. Rediger den eller ta opp en ny.',
    },
    checkError: {
      title: 'Videoen kunne ikke kontrolleres',
      body: 'Vi kunne ikke kontrollere denne videoen. Du kan fortsette likevel, men hvis hesten ikke er godt i bildet, kan det hende analysen ikke fungerer.',
    },
  },
} satisfies Dictionary;
