import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Neuer Chat',
    btnAddFiles: 'Dateien hinzufügen',
    btnNewAnalysis: 'Neue Analyse',
    analyzingVideo: 'Video wird analysiert...',
    toggleSidebar: 'Seitenleiste ein- oder ausblenden',
    toggleTheme: 'Zwischen hellem und dunklem Design wechseln',
    profileMenu: {
      profile: 'Profil',
      settings: 'Einstellungen',
      contact: 'Kontakt aufnehmen',
      info: 'Informationen',
      logout: 'Abmelden',
    },
    notifications: {
      title: 'Benachrichtigungen',
      markAllRead: 'Alle als gelesen markieren',
      noNotificationsTitle: 'Noch keine Benachrichtigungen',
      noNotificationsDescription: 'Sobald es Neuigkeiten zu deinen Analysen gibt, erscheinen sie hier',
      clearAll: 'Alle Benachrichtigungen löschen',
      view: 'Anzeigen',
      horse: 'Pferd',
      remove: 'Benachrichtigung entfernen',
      timeAgo: {
        daysAgo: 'vor {count} T.',
        hoursAgo: 'vor {count} Std.',
        minutesAgo: 'vor {count} Min.',
        justNow: 'Gerade eben',
      },
    },
    accountMenu: {
      title: 'Konto',
    },
  },
} satisfies Dictionary;
