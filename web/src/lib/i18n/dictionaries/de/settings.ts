import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Nutzungsbedingungen',
    privacyPolicy: 'Datenschutzerklärung',
    accountDeleted: 'Konto erfolgreich gelöscht',
    deleteAccountPermissionDenied: 'Sie sind nicht berechtigt, dieses Konto zu löschen',
    accountNotFound: 'Konto nicht gefunden',
    deleteAccountFailed: 'Das Konto konnte nicht gelöscht werden. Bitte versuchen Sie es erneut.',
    title: 'Einstellungen',
    pageDataSection: 'Daten',
    pageDataClearCache: 'Cache leeren',
    pageDataClearCacheDesc: 'Alle zwischengespeicherten Daten entfernen und angemeldet bleiben',
  },
} satisfies Dictionary;
