import type { Dictionary } from '../../dictionary';

export default {
  notices: {
    finishLoginInBrowser: 'Gør login færdigt i browservinduet, der lige er blevet åbnet.',
    shareFailed: 'Hesten kunne ikke deles. Prøv igen.',
    revokeFailed: 'Adgangen kunne ikke fjernes. Prøv igen.',
    transferFailed: 'Overdragelsen kunne ikke startes. Prøv igen.',
    cancelTransferFailed: 'Overdragelsen kunne ikke annulleres. Prøv igen.',
    webProcessEnded: 'Vinduet måtte indlæses igen efter et problem. Dine data er i sikkerhed.',
    offlineDataReset:
      'Offlinekopien af dine data på denne enhed var beskadiget. Den er lagt til side, og en ny er startet: dine heste og analyser hentes igen fra din konto.',
    pending: '{count} at sende',
    sendingVideos: 'Sender dine videoer…',
    sendingChanges: 'Gemmer dine ændringer online…',
    videosFailed: 'Videoer, der ikke kunne sendes: {count}',
    videosRetry: 'Videoer, der venter på at blive sendt: {count}. Vi prøver igen om lidt.',
    waiting: 'Ændringer gemt på denne enhed, ikke online endnu: {count}',
    removeFailed: 'Fjern dem',
    removeFailedConfirm: 'Fjern de videoer, der ikke kunne sendes? De slettes fra denne enhed.',
    sendNow: 'Send nu',
    videoError: 'En video kunne ikke sendes endnu. Den er gemt på denne enhed, og vi prøver igen af os selv.',
    retryFailed: 'Analysen kunne ikke genstartes. Prøv igen om et øjeblik.',
    noteSaveFailed: 'Noten kunne ikke gemmes. Prøv igen.',
  },
} satisfies Dictionary;
