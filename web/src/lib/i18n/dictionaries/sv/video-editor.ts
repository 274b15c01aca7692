import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    validation: {
      warnings: 'Observera innan du fortsätter',
      passed: 'Videon ser bra ut',
      allGood: 'Inga problem hittades.',
      error: {
        multipleHorses:
          'Det verkar som att det kan finnas mer än en häst i videon. Filma bara hästen du vill analysera, utan andra hästar i bild.',
        cameraFollowingOrStationary:
          'Det verkar som att hästen stannar nästan på samma ställe: kameran kanske följer hästen, eller så korsar hästen kanske inte bilden från sidan. Håll kameran stilla (stativ rekommenderas) och filma två raka passager framför den.',
        cameraMoved:
          'Det verkar som att kameran rör sig under inspelningen: den vrids eller glider från där den började. Håll telefonen stilla under hela videon: ett telefonställ eller stativ är bäst, men att hålla den stadigt i handen går också bra.',
        horseClippedTop:
          'Det verkar som att hästen är avskuren upptill i {percent} % av bildrutorna. Lämna lite mer utrymme ovanför hästen.',
        horseClippedBottom:
          'Det verkar som att hästen är avskuren nertill i {percent} % av bildrutorna. Lämna lite mer utrymme under hästen.',
        trimStartsInside:
          'Det verkar som att videon börjar med hästen redan i bild. Börja spela in innan hästen kommer in: den ska komma in från ena sidan, gå ut på andra, sedan komma in igen och gå ut igen.',
        trimEndsInside:
          'Det verkar som att videon slutar med hästen fortfarande i bild. Fortsätt spela in tills hästen, efter att ha kommit tillbaka åt motsatt håll, har lämnat bilden.',
        passDidntEnterFromEdge:
          'Det verkar som att en passage börjar med hästen redan nära mitten av bilden. Varje passage måste börja med att hästen kommer in från bildens kant.',
        passDidntExitFromEdge:
          'Det verkar som att en passage slutar innan hästen lämnar bilden. Varje passage måste sluta med att hästen går ut på motsatta sidan av bilden.',
        horseStoppedDuringPass:
          'Det verkar som att hästen stannar under en passage. Den måste fortsätta röra sig utan att stanna tills den har lämnat bilden.',
        noDirectionalPass:
          'Det verkar som att passager åt båda hållen saknas. Hästen ska komma in från ena sidan och gå ut på andra, sedan komma in igen från den sidan och gå ut, så att hästens båda sidor filmas.',
        singlePass:
          'Det verkar som att det bara finns en tydlig passage. När hästen har gått ut måste den komma in igen från samma sida, korsa tillbaka och gå ut, så att även dess andra sida filmas.',
        noCompletePasses:
          'Vi kunde inte hitta två hela passager. Hästen ska komma in från ena sidan, korsa bilden och gå ut på andra, sedan komma in igen från den sidan, korsa tillbaka och gå ut: så filmas hästens båda sidor.',
        mountingHorseUnsupported:
          'Det verkar som att en person sitter på eller rider hästen. Analys av riden häst stöds inte än. Filma hästen när den rör sig fritt eller leds för hand, utan ryttare.',
        lungingUnsupported:
          'Det verkar som att hästen longeras eller rör sig i en cirkel och kommer närmare och längre bort från kameran. Den här typen av rörelse stöds inte än. Filma i stället två raka passager framför kameran: en från vänster till höger och en från höger till vänster, eller tvärtom.',
        depthMovementUnsupported:
          'Det verkar som att hästen mest rör sig mot och bort från kameran och ändrar storlek mycket. Filma i stället hästen från sidan med två raka passager framför kameran: en från vänster till höger och en från höger till vänster, eller tvärtom.',
        tooManyPasses:
          'Det verkar som att det finns {count} hela passager. Använd tills vidare bara 2 raka passager, en åt varje håll.',
        passesSameDirection:
          'Det verkar som att båda passagerna går åt samma håll. Den andra passagen måste gå åt motsatt håll: hästen kommer in igen från sidan där den gick ut, så att dess andra sida filmas.',
        cameraNotLevel:
          'Det verkar som att hästen rör sig tydligt uppåt eller nedåt i bilden under en passage. Håll kameran mer i våg och välj en så plan väg som möjligt.',
        backgroundLowContrast:
          'Från {start} till {end} smälter hästen in i bakgrunden: pälsen har samma färg som det som finns bakom, så benen kan inte följas tillförlitligt. Spela in igen framför en bakgrund som kontrasterar mot hästen, till exempel en vägg eller ett staket i en annan färg.',
        videoTooDark:
          'Det verkar som att videon är för mörk: hästen och dess ben framträder inte tillräckligt för att kunna följas tillförlitligt. Spela in igen i dagsljus eller på en väl upplyst plats.',
      },
      warning: {
        backgroundLowContrast:
          'Från {start} till {end} har bakgrunden bakom hästen samma färg som pälsen, så hästen kan vara svår att följa. Spela om möjligt in framför en bakgrund som kontrasterar mot hästen.',
        horseRarelyVisible:
          'Det verkar som att hästen bara syns i {percent} % av bildrutorna. Håll videon kort: börja precis innan hästen kommer in och sluta när den har kommit tillbaka åt motsatt håll och lämnat bilden.',
        cameraShaky:
          'Det verkar som att videon är skakig: kameran rör sig under inspelningen. Ställ telefonen på något stadigt eller använd ett stativ, så blir mätningarna mer exakta.',
        oftenTooFar:
          'Det verkar som att hästen är lite för långt bort i {percent} % av bildrutorna. Gå lite närmare.',
        oftenTooClose: 'Det verkar som att hästen är lite för nära i {percent} % av bildrutorna. Backa lite.',
        personOverlappingHorse:
          'Det verkar som att en person skymmer hästen. Försök hålla personen bakom hästen sett från kameran, så att hästens kontur syns tydligt.',
        passesSpeedMismatch:
          'Det verkar som att de två passagerna har olika hastighet (ungefär {ratio}×). Försök hålla en liknande hastighet åt båda hållen.',
        passesDifferentGait:
          'Det verkar som att hästen rör sig i olika gångart eller hastighet i de två passagerna (till exempel skritt åt ena hållet och trav tillbaka). Den måste hålla samma gångart och hastighet i båda passagerna.',
        inconsistentSpeed:
          'Det verkar som att hästens hastighet ändras under en passage. Försök hålla en jämnare hastighet tills hästen lämnar bilden.',
      },
      info: {
        bothDirectionsDetected: 'Två passager åt motsatta håll hittades.',
      },
      errorBody:
        'Vi kunde inte kontrollera den här videon. Du kan fortsätta ändå, men om hästen inte är väl inramad kanske analysen inte fungerar.',
    },
    title: 'Beskär din video',
    description:
      'Välj den del av videon som visar hästen. Du kan också klippa bort ett mittparti där hästen lämnar bilden.',
    auto: {
      description: 'Pelmora förbereder din video automatiskt.',
    },
    tooLarge:
      'Videofilen är för stor (max 500MB). Spela in kortare klipp eller komprimera videon innan du laddar upp den.',
    loadFailed: 'Det gick inte att läsa in videon',
    unsupportedTitle: 'Videoformatet stöds inte',
    unsupportedDesc: 'Det här videoformatet stöds inte. Använd en annan video.',
    processFailed: 'Det gick inte att bearbeta videon',
    noVideo: 'Ingen video inläst',
    tooShort: 'Videon måste vara minst 2 sekunder lång',
    keepFailed: 'Videon kunde inte sparas. Försök igen.',
    preparing: 'Din video förbereds…',
    preparingDesc: 'Föranalys pågår: de två passagerna letas upp och videon kontrolleras.',
    processing: 'Videon bearbetas...',
    processingDesc: 'Videon beskärs och ljudet tas bort inför uppladdningen. Det kan ta en stund...',
    checking: 'Videon kontrolleras',
    checkingDesc: 'Hästen letas upp, bildutsnitt och passagernas riktning kontrolleras…',
    fps: '{fps} bilder/s',
    autoUnavailable:
      'Automatisk förberedelse är inte tillgänglig just nu. Välj själv den del av videon som har de två passagerna.',
    adjustingBanner: 'Du justerar det automatiska urvalet för hand.',
    backToAuto: 'Tillbaka till automatiskt urval',
    timeline: 'Den del av videon som behålls',
    cutManually: 'Klipp för hand',
    cutMiddle: 'Klipp bort mittpartiet',
    removeCut: 'Ta bort klippet',
    confirm: 'Bekräfta och fortsätt',
    editAgain: 'Redigera igen',
    recordNew: 'Spela in en ny video',
    chooseAnother: 'Välj en annan video',
    keepForLater: 'Spara till senare',
    delete: 'Radera',
    continueAnyway: 'Fortsätt ändå',
    result: {
      failed: 'Videon måste rättas till innan du fortsätter',
      selectedPart: 'Vald del: {start} – {end}',
      selectedPartWithCut:
        'Vald del: {start} – {end}, utan {cutStart} – {cutEnd} där hästen är utanför bilden',
      qualityFailed:
        'Videon är för kort eller har för låg kvalitet för att analyseras. Redigera den eller spela in en ny.',
    },
    checkError: {
      title: 'Videon kunde inte kontrolleras',
      body: 'Vi kunde inte kontrollera den här videon. Du kan fortsätta ändå, men om hästen inte syns ordentligt i bild kanske analysen inte fungerar.',
    },
  },
} satisfies Dictionary;
