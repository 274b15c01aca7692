import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Nouvelle discussion',
    btnAddFiles: 'Ajouter des fichiers',
    btnNewAnalysis: 'Nouvelle analyse',
    analyzingVideo: 'Analyse de la vidéo...',
    profileMenu: {
      profile: 'Profil',
      settings: 'Paramètres',
      contact: 'Nous contacter',
      info: 'Informations',
      logout: 'Se déconnecter',
    },
    notifications: {
      title: 'Notifications',
      markAllRead: 'Tout marquer comme lu',
      noNotificationsTitle: 'Aucune notification pour le moment',
      noNotificationsDescription: 'Les événements de vos analyses apparaîtront ici',
      clearAll: 'Effacer toutes les notifications',
      horse: 'Cheval',
      remove: 'Supprimer la notification',
      timeAgo: {
        daysAgo: 'il y a {count} j',
        hoursAgo: 'il y a {count} h',
        minutesAgo: 'il y a {count} min',
        justNow: "À l'instant",
      },
    },
  },
  sidebar: {
    home: 'Accueil',
    horses: 'Chevaux',
    analyses: 'Analyses',
    files: 'Fichiers',
    calendar: 'Calendrier',
    help: 'Aide',
    admin: 'Administration',
  },
  imageCropper: {
    zoom: 'Agrandissement',
    discard: 'Abandonner la nouvelle photo',
    save: 'Enregistrer la photo',
    edit: 'Changer la photo',
    remove: 'Supprimer la photo',
  },
  userProfile: {
    imageUploaded: 'Photo de profil envoyée avec succès !',
    userNotFound: 'Utilisateur introuvable. Veuillez vous reconnecter et réessayer.',
    imageUploadFailed: "Échec de l'envoi de la photo de profil. Veuillez réessayer.",
    imageProcessFailed: "Impossible de traiter l'image. Veuillez réessayer.",
    imageDeleted: 'Photo de profil supprimée avec succès !',
    imageDeleteFailed: 'Impossible de supprimer la photo de profil. Veuillez réessayer.',
  },
  common: {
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
  },
  analysisWizard: {
    uploadingVideo: 'Envoi de la vidéo… {percent} %',
  },
} satisfies Dictionary;
