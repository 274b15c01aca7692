import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Termini di servizio',
    privacyPolicy: 'Informativa sulla privacy',
    accountDeleted: 'Account eliminato',
    deleteAccountPermissionDenied: 'Non hai il permesso di eliminare questo account',
    accountNotFound: 'Account non trovato',
    deleteAccountFailed: "Impossibile eliminare l'account. Riprova.",
    title: 'Impostazioni',
    pageDataSection: 'Dati',
    pageDataClearCache: 'Svuota cache',
    pageDataClearCacheDesc: 'Rimuovi tutti i dati nella cache mantenendo la sessione',
  },
} satisfies Dictionary;
