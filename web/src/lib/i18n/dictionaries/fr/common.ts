import type { Dictionary } from '../../dictionary';

export default {
  common: {
    her: 'son',
    his: 'son',
    name: 'Nom',
    cancel: 'Annuler',
    login: 'Se connecter',
    selectLanguage: 'Choisir la langue',
    interfaceReady: "L'interface est prête et fonctionne.",
    select: 'Sélectionner',
    na: 'N/D',
    save: 'Enregistrer',
    saving: 'Enregistrement...',
    delete: 'Supprimer',
    deleting: 'Suppression...',
    previous: 'Précédent',
    next: 'Suivant',
    search: 'Rechercher...',
    noMatches: 'Aucune correspondance',
    selectOption: 'Choisir une option',
    back: 'Retour',
    remove: 'Retirer',
    offlineMessage:
      'Vous êtes hors ligne. Certaines fonctions ne marchent pas, et vos modifications seront envoyées à votre retour en ligne.',
    noInternetMessage:
      "Vous êtes connecté à un réseau, mais il n'accède pas à internet. Vérifiez votre Wi-Fi ou vos données mobiles : vos modifications seront envoyées au retour de la connexion.",
    serverDownMessage:
      'Pelmora est injoignable pour le moment. Votre connexion fonctionne : le problème vient de chez nous, et vos modifications seront envoyées dès que le service sera rétabli.',
    serverSlowMessage:
      'Pelmora répond lentement pour le moment. Votre connexion fonctionne : vos modifications seront envoyées dès que possible.',
    checking: 'Vérification...',
    close: 'Fermer',
    loading: 'Chargement...',
    splashOffline: 'Vous êtes hors ligne. Connectez-vous à Internet et réessayez.',
    splashNoInternet:
      "Votre connexion n'atteint pas Internet. Vérifiez votre Wi-Fi ou vos données mobiles et réessayez.",
    splashServerDown:
      'Le serveur de Pelmora ne répond pas. Votre connexion fonctionne : réessayez dans quelques minutes.',
    splashServerSlow:
      'Le serveur de Pelmora répond lentement. Votre connexion fonctionne : cela peut prendre un peu plus de temps.',
    retry: 'Réessayer',
    error: 'Erreur',
    backToHome: "Retour à l'accueil",
    profile: 'Profil',
    edit: 'Modifier',
    deleteAccount: 'Supprimer le compte',
    email: 'E-mail',
    statusLabels: {
      active: 'Actif',
      inactive: 'Inactif',
    },
    users: 'Utilisateurs',
    from: 'Du',
    to: 'Au',
    pickDate: 'Choisir une date',
    add: 'Ajouter',
    update: 'Mettre à jour',
    created: 'Créé',
    updated: 'Mis à jour',
  },
} satisfies Dictionary;
