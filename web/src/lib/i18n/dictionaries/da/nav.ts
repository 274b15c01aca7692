import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Ny samtale',
    btnAddFiles: 'Tilføj filer',
    btnNewAnalysis: 'Ny analyse',
    analyzingVideo: 'Analyserer videoen...',
    toggleSidebar: 'Vis eller skjul sidepanelet',
    toggleTheme: 'Skift mellem lyst og mørkt tema',
    profileMenu: {
      profile: 'Profil',
      settings: 'Indstillinger',
      contact: 'Kontakt os',
      info: 'Information',
      logout: 'Log ud',
    },
    notifications: {
      title: 'Notifikationer',
      markAllRead: 'Markér alle som læst',
      noNotificationsTitle: 'Ingen notifikationer endnu',
      noNotificationsDescription: 'Når der sker noget med dine analyser, vises det her',
      clearAll: 'Ryd alle notifikationer',
      view: 'Vis',
      horse: 'Hest',
      remove: 'Fjern notifikationen',
      timeAgo: {
        daysAgo: 'for {count} d. siden',
        hoursAgo: 'for {count} t. siden',
        minutesAgo: 'for {count} min. siden',
        justNow: 'Lige nu',
      },
    },
    accountMenu: {
      title: 'Konto',
    },
  },
} satisfies Dictionary;
