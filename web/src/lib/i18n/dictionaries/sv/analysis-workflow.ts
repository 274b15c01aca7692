import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'Förbereder videon för sändning...',
    completed: 'Analysen är klar!',
    processingResults: 'Analysen är klar! Resultaten bearbetas...',
    queued: 'Din analys startar snart...',
  },
  analysis: {
    progressMessage0: 'Skickar videon...',
    progressMessage1: 'Skickar videon...',
    progressMessage2: 'Analyserar videon...',
    analysisFailedDesc: 'Vi kunde inte slutföra analysen av den här videon.',
    analysisFailedToast: 'Analysen misslyckades ❌',
    analysisComplete: 'Analysen är klar',
    completedWithWarnings: 'slutförd med varningar',
    completedSuccessfully: 'slutförd',
    analysisCompleted: 'Analysen är klar!',
    analysisCompletedDesc: 'Din analys har blivit {status}.',
    sendingNow: 'Skickar…',
  },
  analysisWizard: {
    queuedSendNow: 'Försök skicka nu',
  },
  analyses: {
    queuedTitle: 'Väntar på att skickas',
    queuedHint: 'Sparad på den här telefonen, skickas automatiskt när anslutningen är bra',
  },
  analysisBusy: {
    deleteVideo: 'Radera videon',
    confirmDeleteTitle: 'Radera den oskickade videon?',
    confirmDeleteDesc: 'Den sparade videon raderas och den här analysen görs inte. Detta kan inte ångras.',
    deleted: 'Videon har raderats',
    runningTitle: 'En analys pågår redan',
    runningDesc: 'Du kan starta en ny så snart den här är klar.',
    runningAlertTitle: 'Analys pågår',
    runningAlertDesc: 'Du får en avisering när den är klar.',
    openAnalysis: 'Öppna analysen',
    unsentTitle: 'En video väntar på att skickas',
    unsentDesc: 'Skicka eller radera den sparade videon innan du startar en ny analys.',
    unsentAlertDesc: 'Den är sparad på den här telefonen och skickas automatiskt när anslutningen är bra.',
    unsentElsewhereDesc:
      'Uppladdningen började men blev inte klar, och videon finns inte på den här telefonen. Radera den för att starta en ny analys.',
  },
  deleteAnalysisDialog: {
    cancel: 'Avbryt',
    delete: 'Radera',
    deleting: 'Raderar...',
    error: 'Det gick inte att radera analysen. Försök igen.',
  },
  keptVideos: {
    listTitle: 'Sparade till senare',
    listHint: 'Kontrollerade på den här telefonen, inte skickade än. Öppna en för att analysera den.',
    notSent: 'Inte skickad',
  },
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
  },
  common: {
    cancel: 'Avbryt',
  },
} satisfies Dictionary;
