import type { Dictionary } from '../../dictionary';

export default {
  notices: {
    finishLoginInBrowser: 'Dokończ logowanie w oknie przeglądarki, które właśnie się otworzyło.',
    shareFailed: 'Nie udało się udostępnić konia. Spróbuj ponownie.',
    revokeFailed: 'Nie udało się odebrać dostępu. Spróbuj ponownie.',
    transferFailed: 'Nie udało się rozpocząć przekazania. Spróbuj ponownie.',
    cancelTransferFailed: 'Nie udało się anulować przekazania. Spróbuj ponownie.',
    webProcessEnded: 'Po wystąpieniu problemu okno trzeba było ponownie załadować. Twoje dane są bezpieczne.',
    offlineDataReset:
      'Kopia offline Twoich danych na tym urządzeniu była uszkodzona. Została odłożona i utworzono nową: Twoje konie i analizy zostaną ponownie wczytane z Twojego konta.',
    pending: 'Do wysłania: {count}',
    sendingVideos: 'Wysyłanie filmów…',
    sendingChanges: 'Zapisywanie zmian online…',
    videosFailed: 'Filmy, których nie udało się wysłać: {count}',
    videosRetry: 'Filmy czekające na wysłanie: {count}. Za chwilę spróbujemy ponownie.',
    waiting: 'Zmiany zapisane na tym urządzeniu, jeszcze nie online: {count}',
    removeFailed: 'Usuń je',
    removeFailedConfirm: 'Usunąć filmy, których nie udało się wysłać? Zostaną skasowane z tego urządzenia.',
    sendNow: 'Wyślij teraz',
    videoError:
      'Nie udało się jeszcze wysłać filmu. Jest zapisany na tym urządzeniu i sami spróbujemy ponownie.',
    retryFailed: 'Nie udało się ponownie uruchomić analizy. Spróbuj za chwilę.',
    noteSaveFailed: 'Nie udało się zapisać notatki. Spróbuj ponownie.',
  },
} satisfies Dictionary;
