import type { Dictionary } from '../../dictionary';

export default {
  analysis: {
    queuedUploadSent: 'Videoen er sendt: analysen har startet',
  },
  notices: {
    webProcessEnded: 'Vinduet måtte lastes inn på nytt etter et problem. Dataene dine er trygge.',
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
  },
  sync: {
    failedTitle: 'Ikke sendt ennå.',
    discardedForbidden:
      'En endring ble ikke lagret fordi denne kontoen ikke har lov til å gjøre den (hesten kan tilhøre en annen konto eller ikke lenger være din).',
    discardedGone: 'En endring ble ikke lagret fordi hesten eller oppføringen ikke finnes lenger.',
    discardedInvalid: 'En endring kunne ikke lagres. Gjør den på nytt.',
    serverUnavailable:
      'Pelmora kan ikke nås akkurat nå. Alt er lagret på denne enheten: vi prøver igjen om litt.',
    genericError: 'Noe gikk ikke gjennom. Alt er lagret på denne enheten: vi prøver igjen om litt.',
    dismiss: 'Lukk',
  },
  common: {
    offlineMessage:
      'Du er frakoblet. Noe vil ikke fungere, og det du endrer, sendes når du er på nett igjen.',
    noInternetMessage:
      'Du er koblet til et nettverk, men det når ikke internett. Sjekk wifi eller mobildata: det du endrer, sendes når forbindelsen er tilbake.',
    serverDownMessage:
      'Pelmora kan ikke nås akkurat nå. Forbindelsen din er i orden: problemet ligger hos oss, og det du endrer, sendes så snart det fungerer igjen.',
    serverSlowMessage:
      'Pelmora svarer tregt akkurat nå. Forbindelsen din er i orden: det du endrer, sendes så snart som mulig.',
    checking: 'Sjekker...',
  },
} satisfies Dictionary;
