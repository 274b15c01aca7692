import type { Dictionary } from '../../dictionary';

export default {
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
} satisfies Dictionary;
