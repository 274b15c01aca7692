import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Nieuw gesprek',
    btnAddFiles: 'Bestanden toevoegen',
    btnNewAnalysis: 'Nieuwe analyse',
    analyzingVideo: 'Video wordt geanalyseerd...',
    toggleSidebar: 'Zijbalk tonen of verbergen',
    toggleTheme: 'Wisselen tussen licht en donker thema',
    profileMenu: {
      profile: 'Profiel',
      settings: 'Instellingen',
      contact: 'Contact opnemen',
      info: 'Informatie',
      logout: 'Uitloggen',
    },
    notifications: {
      title: 'Meldingen',
      markAllRead: 'Alles als gelezen markeren',
      noNotificationsTitle: 'Nog geen meldingen',
      noNotificationsDescription: 'Zodra er iets met je analyses gebeurt, verschijnt het hier',
      clearAll: 'Alle meldingen wissen',
      view: 'Bekijken',
      horse: 'Paard',
      remove: 'Melding verwijderen',
      timeAgo: {
        daysAgo: '{count} d geleden',
        hoursAgo: '{count} u geleden',
        minutesAgo: '{count} min geleden',
        justNow: 'Zojuist',
      },
    },
    accountMenu: {
      title: 'Account',
    },
  },
} satisfies Dictionary;
