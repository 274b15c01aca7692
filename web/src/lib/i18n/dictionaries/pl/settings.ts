import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Warunki korzystania z usługi',
    privacyPolicy: 'Polityka prywatności',
    accountDeleted: 'Konto zostało usunięte',
    deleteAccountPermissionDenied: 'Nie masz uprawnień do usunięcia tego konta',
    accountNotFound: 'Nie znaleziono konta',
    deleteAccountFailed: 'Nie udało się usunąć konta. Spróbuj ponownie.',
    title: 'Ustawienia',
    pageDataSection: 'Dane',
    pageDataClearCache: 'Wyczyść pamięć podręczną',
    pageDataClearCacheDesc: 'Usuń wszystkie dane z pamięci podręcznej, zachowując sesję',
  },
} satisfies Dictionary;
