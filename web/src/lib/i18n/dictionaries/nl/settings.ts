import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Servicevoorwaarden',
    privacyPolicy: 'Privacybeleid',
    accountDeleted: 'Account verwijderd',
    deleteAccountPermissionDenied: 'Je hebt geen toestemming om dit account te verwijderen',
    accountNotFound: 'Account niet gevonden',
    deleteAccountFailed: 'Account kon niet worden verwijderd. Probeer het opnieuw.',
    title: 'Instellingen',
    pageDataSection: 'Gegevens',
    pageDataClearCache: 'Cache wissen',
    pageDataClearCacheDesc: 'Alle gegevens in de cache verwijderen en ingelogd blijven',
  },
} satisfies Dictionary;
