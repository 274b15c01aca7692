import type { Dictionary } from '../../dictionary';

export default {
  analysis: {
    queuedUploadSent: 'Video verzonden: de analyse is gestart',
  },
  notices: {
    webProcessEnded: 'Het venster moest na een probleem opnieuw worden geladen. Je gegevens zijn veilig.',
    pending: '{count} te verzenden',
    sendingVideos: "Je video's worden verzonden…",
    sendingChanges: 'Je wijzigingen worden online opgeslagen…',
    videosFailed: "Video's die niet konden worden verzonden: {count}",
    videosRetry: "Video's die wachten op verzending: {count}. We proberen het zo opnieuw.",
    waiting: 'Wijzigingen opgeslagen op dit apparaat, nog niet online: {count}',
    removeFailed: 'Verwijderen',
    removeFailedConfirm:
      "De video's verwijderen die niet konden worden verzonden? Ze worden van dit apparaat gewist.",
    sendNow: 'Nu verzenden',
    videoError:
      'Een video kon nog niet worden verzonden. Hij is opgeslagen op dit apparaat en we proberen het zelf opnieuw.',
  },
  sync: {
    failedTitle: 'Nog niet verzonden.',
    discardedForbidden:
      'Een wijziging is niet opgeslagen omdat dit account die niet mag maken (het paard hoort misschien bij een ander account of is niet meer van jou).',
    discardedGone: 'Een wijziging is niet opgeslagen omdat het paard of de notitie niet meer bestaat.',
    discardedInvalid: 'Een wijziging kon niet worden opgeslagen. Voer die opnieuw uit.',
    serverUnavailable:
      'Pelmora is op dit moment niet bereikbaar. Alles is opgeslagen op dit apparaat: we proberen het zo opnieuw.',
    genericError: 'Er is iets niet gelukt. Alles is opgeslagen op dit apparaat: we proberen het zo opnieuw.',
    dismiss: 'Sluiten',
  },
  common: {
    offlineMessage:
      'Je bent offline. Sommige dingen werken niet, en wat je wijzigt, wordt verzonden zodra je weer online bent.',
    noInternetMessage:
      'Je bent verbonden met een netwerk, maar dat bereikt het internet niet. Controleer je wifi of mobiele data: wat je wijzigt, wordt verzonden zodra de verbinding terug is.',
    serverDownMessage:
      'Pelmora is op dit moment niet bereikbaar. Je verbinding is in orde: het probleem ligt bij ons, en wat je wijzigt, wordt verzonden zodra het weer werkt.',
    serverSlowMessage:
      'Pelmora reageert op dit moment traag. Je verbinding is in orde: wat je wijzigt, wordt zo snel mogelijk verzonden.',
    checking: 'Controleren...',
  },
} satisfies Dictionary;
