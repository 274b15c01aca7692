import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Användarvillkor',
    privacyPolicy: 'Integritetspolicy',
    accountDeleted: 'Kontot har raderats',
    deleteAccountPermissionDenied: 'Du har inte behörighet att radera det här kontot',
    accountNotFound: 'Kontot hittades inte',
    deleteAccountFailed: 'Det gick inte att radera kontot. Försök igen.',
  },
} satisfies Dictionary;
