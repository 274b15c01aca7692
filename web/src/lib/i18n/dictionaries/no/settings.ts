import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Vilkår for bruk',
    privacyPolicy: 'Personvernerklæring',
    accountDeleted: 'Kontoen er slettet',
    deleteAccountPermissionDenied: 'Du har ikke tillatelse til å slette denne kontoen',
    accountNotFound: 'Fant ikke kontoen',
    deleteAccountFailed: 'Kunne ikke slette kontoen. Prøv igjen.',
    title: 'Innstillinger',
    pageDataSection: 'Data',
    pageDataClearCache: 'Tøm hurtigbuffer',
    pageDataClearCacheDesc: 'Fjern alle bufrede data og forbli pålogget',
  },
} satisfies Dictionary;
