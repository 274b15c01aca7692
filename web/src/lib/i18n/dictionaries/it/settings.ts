import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Termini di servizio',
    privacyPolicy: 'Informativa sulla privacy',
    accountDeleted: 'Account eliminato',
    deleteAccountPermissionDenied: 'Non hai il permesso di eliminare questo account',
    accountNotFound: 'Account non trovato',
    deleteAccountFailed: "Impossibile eliminare l'account. Riprova.",
  },
} satisfies Dictionary;
