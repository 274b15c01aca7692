import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Nowy czat',
    btnAddFiles: 'Dodaj pliki',
    btnNewAnalysis: 'Nowa analiza',
    analyzingVideo: 'Analizowanie wideo...',
    toggleSidebar: 'Pokaż lub ukryj pasek boczny',
    toggleTheme: 'Przełącz między jasnym a ciemnym motywem',
    profileMenu: {
      profile: 'Profil',
      settings: 'Ustawienia',
      contact: 'Kontakt',
      info: 'Informacje',
      logout: 'Wyloguj się',
    },
    notifications: {
      title: 'Powiadomienia',
      markAllRead: 'Oznacz wszystkie jako przeczytane',
      noNotificationsTitle: 'Brak powiadomień',
      noNotificationsDescription: 'Gdy pojawią się wydarzenia dotyczące analiz, zobaczysz je tutaj',
      clearAll: 'Wyczyść wszystkie powiadomienia',
      view: 'Zobacz',
      horse: 'Koń',
      remove: 'Usuń powiadomienie',
      timeAgo: {
        daysAgo: '{count} d. temu',
        hoursAgo: '{count} godz. temu',
        minutesAgo: '{count} min temu',
        justNow: 'Przed chwilą',
      },
    },
    accountMenu: {
      title: 'Konto',
    },
  },
} satisfies Dictionary;
