import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: "Conditions d'utilisation",
    privacyPolicy: 'Politique de confidentialité',
    accountDeleted: 'Compte supprimé avec succès',
    deleteAccountPermissionDenied: "Vous n'êtes pas autorisé à supprimer ce compte",
    accountNotFound: 'Compte introuvable',
    deleteAccountFailed: 'Impossible de supprimer le compte. Veuillez réessayer.',
    title: 'Paramètres',
    pageDataSection: 'Données',
    pageDataClearCache: 'Vider le cache',
    pageDataClearCacheDesc: 'Supprimer toutes les données en cache tout en gardant votre session',
  },
} satisfies Dictionary;
