import type { Dictionary } from '../../dictionary';

export default {
  notices: {
    finishLoginInBrowser: 'Fullfør innloggingen i nettleservinduet som nettopp ble åpnet.',
    shareFailed: 'Kunne ikke dele hesten. Prøv igjen.',
    revokeFailed: 'Kunne ikke trekke tilbake tilgangen. Prøv igjen.',
    transferFailed: 'Kunne ikke starte overføringen. Prøv igjen.',
    cancelTransferFailed: 'Kunne ikke avbryte overføringen. Prøv igjen.',
    webProcessEnded: 'Vinduet måtte lastes inn på nytt etter et problem. Dataene dine er trygge.',
    offlineDataReset:
      'Frakoblet-kopien av dataene dine på denne enheten var skadet. Den er lagt til side og en ny er startet: hestene og analysene dine lastes inn på nytt fra kontoen din.',
    pending: '{count} å sende',
    sendingVideos: 'Sender videoene dine…',
    sendingChanges: 'Lagrer endringene dine på nett…',
    videosFailed: 'Videoer som ikke kunne sendes: {count}',
    videosRetry: 'Videoer som venter på å bli sendt: {count}. Vi prøver igjen om litt.',
    waiting: 'Endringer lagret på denne enheten, ikke på nett ennå: {count}',
    removeFailed: 'Fjern dem',
    removeFailedConfirm: 'Fjerne videoene som ikke kunne sendes? De slettes fra denne enheten.',
    sendNow: 'Send nå',
    videoError:
      'En video kunne ikke sendes ennå. Den er lagret på denne enheten, og vi prøver igjen av oss selv.',
    retryFailed: 'Kunne ikke starte analysen på nytt. Prøv igjen om et øyeblikk.',
    noteSaveFailed: 'Kunne ikke lagre notatet. Prøv igjen.',
  },
} satisfies Dictionary;
