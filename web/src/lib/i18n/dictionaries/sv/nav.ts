import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Ny chatt',
    btnAddFiles: 'Lägg till filer',
    btnNewAnalysis: 'Ny analys',
    analyzingVideo: 'Analyserar videon...',
    toggleSidebar: 'Visa eller dölj sidofältet',
    toggleTheme: 'Växla mellan ljust och mörkt tema',
    profileMenu: {
      profile: 'Profil',
      settings: 'Inställningar',
      contact: 'Kontakta oss',
      info: 'Information',
      logout: 'Logga ut',
    },
    notifications: {
      title: 'Aviseringar',
      markAllRead: 'Markera alla som lästa',
      noNotificationsTitle: 'Inga aviseringar än',
      noNotificationsDescription: 'När något händer med dina analyser visas det här',
      clearAll: 'Rensa alla aviseringar',
      view: 'Visa',
      horse: 'Häst',
      remove: 'Ta bort aviseringen',
      timeAgo: {
        daysAgo: 'för {count} d sedan',
        hoursAgo: 'för {count} h sedan',
        minutesAgo: 'för {count} min sedan',
        justNow: 'Just nu',
      },
    },
    accountMenu: {
      title: 'Konto',
    },
  },
} satisfies Dictionary;
