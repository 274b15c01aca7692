import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Nouvelle discussion',
    btnAddFiles: 'Ajouter des fichiers',
    btnNewAnalysis: 'Nouvelle analyse',
    analyzingVideo: 'Analyse de la vidéo...',
    toggleSidebar: 'Afficher ou masquer la barre latérale',
    toggleTheme: 'Basculer entre thème clair et sombre',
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
      view: 'Voir',
      horse: 'Cheval',
      remove: 'Supprimer la notification',
      timeAgo: {
        daysAgo: 'il y a {count} j',
        hoursAgo: 'il y a {count} h',
        minutesAgo: 'il y a {count} min',
        justNow: "À l'instant",
      },
    },
    accountMenu: {
      title: 'Compte',
    },
  },
} satisfies Dictionary;
