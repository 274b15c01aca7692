import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'Video wordt voorbereid om te verzenden...',
    completed: 'Analyse met succes voltooid!',
    processingResults: 'Analyse voltooid! Resultaten worden verwerkt...',
    queued: 'Je analyse begint zo...',
  },
  analysis: {
    progressMessage0: 'Video wordt verzonden...',
    progressMessage1: 'Video wordt verzonden...',
    progressMessage2: 'Video wordt geanalyseerd...',
    analysisFailedDesc: 'We konden de analyse van deze video niet voltooien.',
    analysisFailedToast: 'Analyse mislukt ❌',
    analysisComplete: 'Analyse voltooid',
    completedWithWarnings: 'voltooid met waarschuwingen',
    completedSuccessfully: 'met succes voltooid',
    analysisCompleted: 'Analyse voltooid!',
    analysisCompletedDesc: 'Je analyse is {status}.',
    sendingNow: 'Bezig met verzenden…',
  },
  analysisWizard: {
    queuedSendNow: 'Nu proberen te verzenden',
  },
  analyses: {
    queuedTitle: 'Wacht op verzending',
    queuedHint: 'Opgeslagen op deze telefoon, wordt automatisch verzonden als de verbinding goed is',
  },
  analysisBusy: {
    deleteVideo: 'Video verwijderen',
    confirmDeleteTitle: 'De niet verzonden video verwijderen?',
    confirmDeleteDesc:
      'De opgeslagen video wordt verwijderd en deze analyse wordt niet gemaakt. Dit kan niet ongedaan worden gemaakt.',
    deleted: 'Video verwijderd',
    runningTitle: 'Er loopt al een analyse',
    runningDesc: 'Je kunt een nieuwe starten zodra deze klaar is.',
    runningAlertTitle: 'Analyse bezig',
    runningAlertDesc: 'Je krijgt een melding als hij klaar is.',
    openAnalysis: 'Analyse openen',
    unsentTitle: 'Er wacht een video op verzending',
    unsentDesc: 'Verstuur of verwijder de opgeslagen video voordat je een nieuwe analyse start.',
    unsentAlertDesc:
      'Hij is opgeslagen op deze telefoon en wordt automatisch verzonden als de verbinding goed is.',
    unsentElsewhereDesc:
      'Het verzenden is begonnen maar niet afgerond, en de video staat niet op deze telefoon. Verwijder hem om een nieuwe analyse te starten.',
  },
  deleteAnalysisDialog: {
    cancel: 'Annuleren',
    delete: 'Verwijderen',
    deleting: 'Bezig met verwijderen...',
    error: 'Analyse verwijderen is mislukt. Probeer het opnieuw.',
  },
  keptVideos: {
    listTitle: 'Bewaard voor later',
    listHint: 'Gecontroleerd op deze telefoon, nog niet verzonden. Open er een om hem te analyseren.',
    notSent: 'Niet verzonden',
  },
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
  },
  common: {
    cancel: 'Annuleren',
  },
} satisfies Dictionary;
