import type { Dictionary } from '../../dictionary';

export default {
  notices: {
    finishLoginInBrowser: 'Rond het inloggen af in het browservenster dat net is geopend.',
    shareFailed: 'Het paard kon niet worden gedeeld. Probeer het opnieuw.',
    revokeFailed: 'De toegang kon niet worden ingetrokken. Probeer het opnieuw.',
    transferFailed: 'De overdracht kon niet worden gestart. Probeer het opnieuw.',
    cancelTransferFailed: 'De overdracht kon niet worden geannuleerd. Probeer het opnieuw.',
    webProcessEnded: 'Het venster moest na een probleem opnieuw worden geladen. Je gegevens zijn veilig.',
    offlineDataReset:
      'De offline kopie van je gegevens op dit apparaat was beschadigd. Die is apart gezet en er is een nieuwe begonnen: je paarden en analyses worden opnieuw uit je account geladen.',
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
    retryFailed: 'De analyse kon niet opnieuw worden gestart. Probeer het zo meteen nog eens.',
    noteSaveFailed: 'De notitie kon niet worden opgeslagen. Probeer het opnieuw.',
  },
} satisfies Dictionary;
