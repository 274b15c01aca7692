import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Ny samtale',
    btnAddFiles: 'Legg til filer',
    btnNewAnalysis: 'Ny analyse',
    analyzingVideo: 'Analyserer videoen...',
    toggleSidebar: 'Vis eller skjul sidepanelet',
    toggleTheme: 'Bytt mellom lyst og mørkt tema',
    profileMenu: {
      profile: 'Profil',
      settings: 'Innstillinger',
      contact: 'Kontakt oss',
      info: 'Informasjon',
      logout: 'Logg ut',
    },
    notifications: {
      title: 'Varsler',
      markAllRead: 'Merk alle som lest',
      noNotificationsTitle: 'Ingen varsler ennå',
      noNotificationsDescription: 'Når noe skjer med analysene dine, vises det her',
      clearAll: 'Fjern alle varsler',
      view: 'Vis',
      horse: 'Hest',
      remove: 'Fjern varselet',
      timeAgo: {
        daysAgo: 'for {count} d siden',
        hoursAgo: 'for {count} t siden',
        minutesAgo: 'for {count} min siden',
        justNow: 'Akkurat nå',
      },
    },
    accountMenu: {
      title: 'Konto',
    },
  },
} satisfies Dictionary;
