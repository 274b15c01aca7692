import type { Dictionary } from '../../dictionary';

export default {
  analysis: {
    queuedUploadSent: 'Film wysłany: analiza się rozpoczęła',
  },
  notices: {
    webProcessEnded: 'Po wystąpieniu problemu okno trzeba było ponownie załadować. Twoje dane są bezpieczne.',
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
  },
  sync: {
    failedTitle: 'Jeszcze nie wysłano.',
    discardedForbidden:
      'Zmiana nie została zapisana, ponieważ to konto nie ma do niej uprawnień (koń może należeć do innego konta lub nie być już Twój).',
    discardedGone: 'Zmiana nie została zapisana, ponieważ koń lub wpis już nie istnieje.',
    discardedInvalid: 'Nie udało się zapisać zmiany. Wprowadź ją ponownie.',
    serverUnavailable:
      'Pelmora jest teraz nieosiągalna. Wszystko jest zapisane na tym urządzeniu: za chwilę spróbujemy ponownie.',
    genericError:
      'Coś się nie udało. Wszystko jest zapisane na tym urządzeniu: za chwilę spróbujemy ponownie.',
    dismiss: 'Zamknij',
  },
  common: {
    offlineMessage:
      'Jesteś offline. Niektóre funkcje nie działają, a to, co zmienisz, zostanie wysłane, gdy wrócisz do sieci.',
    noInternetMessage:
      'Jesteś połączony z siecią, ale nie ma ona dostępu do internetu. Sprawdź Wi-Fi lub dane komórkowe: to, co zmienisz, zostanie wysłane po przywróceniu połączenia.',
    serverDownMessage:
      'Pelmora jest teraz nieosiągalna. Twoje połączenie działa: problem leży po naszej stronie, a to, co zmienisz, zostanie wysłane, gdy tylko wszystko wróci do normy.',
    serverSlowMessage:
      'Pelmora odpowiada teraz powoli. Twoje połączenie działa: to, co zmienisz, zostanie wysłane najszybciej, jak to możliwe.',
    checking: 'Sprawdzanie...',
  },
} satisfies Dictionary;
