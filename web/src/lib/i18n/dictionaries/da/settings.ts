import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Servicevilkår',
    privacyPolicy: 'Privatlivspolitik',
    accountDeleted: 'Kontoen er slettet',
    deleteAccountPermissionDenied: 'Du har ikke tilladelse til at slette denne konto',
    accountNotFound: 'Kontoen blev ikke fundet',
    deleteAccountFailed: 'Kontoen kunne ikke slettes. Prøv igen.',
    title: 'Indstillinger',
    pageDataSection: 'Data',
    pageDataClearCache: 'Ryd cache',
    pageDataClearCacheDesc: 'Fjern alle cachelagrede data, og forbliv logget ind',
  },
} satisfies Dictionary;
