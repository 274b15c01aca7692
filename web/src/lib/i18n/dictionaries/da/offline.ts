import type { Dictionary } from '../../dictionary';

export default {
  analysis: {
    queuedUploadSent: 'Videoen er sendt: analysen er startet',
  },
  notices: {
    webProcessEnded: 'Vinduet måtte indlæses igen efter et problem. Dine data er i sikkerhed.',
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
  },
  sync: {
    failedTitle: 'Ikke sendt endnu.',
    discardedForbidden:
      'En ændring blev ikke gemt, fordi denne konto ikke har lov til at foretage den (hesten tilhører måske en anden konto eller er ikke længere din).',
    discardedGone: 'En ændring blev ikke gemt, fordi hesten eller posten ikke længere findes.',
    discardedInvalid: 'En ændring kunne ikke gemmes. Foretag den venligst igen.',
    serverUnavailable: 'Pelmora kan ikke nås lige nu. Alt er gemt på denne enhed: vi prøver igen om lidt.',
    genericError: 'Noget gik ikke igennem. Alt er gemt på denne enhed: vi prøver igen om lidt.',
    dismiss: 'Luk',
  },
  common: {
    offlineMessage:
      'Du er offline. Nogle ting virker ikke, og det, du ændrer, sendes, når du er online igen.',
    noInternetMessage:
      'Du er på et netværk, men det når ikke internettet. Tjek din wi-fi eller mobildata: det, du ændrer, sendes, når forbindelsen er tilbage.',
    serverDownMessage:
      'Pelmora kan ikke nås lige nu. Din forbindelse er i orden: problemet ligger hos os, og det, du ændrer, sendes, så snart det virker igen.',
    serverSlowMessage:
      'Pelmora svarer langsomt lige nu. Din forbindelse er i orden: det, du ændrer, sendes så hurtigt som muligt.',
    checking: 'Tjekker...',
  },
} satisfies Dictionary;
