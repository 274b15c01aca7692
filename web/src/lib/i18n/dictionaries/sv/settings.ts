import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Användarvillkor',
    privacyPolicy: 'Integritetspolicy',
    accountDeleted: 'Kontot har raderats',
    deleteAccountPermissionDenied: 'Du har inte behörighet att radera det här kontot',
    accountNotFound: 'Kontot hittades inte',
    deleteAccountFailed: 'Det gick inte att radera kontot. Försök igen.',
    title: 'Inställningar',
    pageDataSection: 'Data',
    pageDataClearCache: 'Rensa cache',
    pageDataClearCacheDesc: 'Ta bort all cachad data och förbli inloggad',
  },
} satisfies Dictionary;
