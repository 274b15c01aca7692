import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Nuova chat',
    btnAddFiles: 'Aggiungi file',
    btnNewAnalysis: 'Nuova analisi',
    analyzingVideo: 'Analisi del video in corso...',
    toggleSidebar: 'Mostra o nascondi la barra laterale',
    toggleTheme: 'Passa tra tema chiaro e scuro',
    profileMenu: {
      profile: 'Profilo',
      settings: 'Impostazioni',
      contact: 'Contattaci',
      info: 'Informazioni',
      logout: 'Esci',
    },
    notifications: {
      title: 'Notifiche',
      markAllRead: 'Segna tutte come lette',
      noNotificationsTitle: 'Ancora nessuna notifica',
      noNotificationsDescription: 'Quando ci saranno novità sulle tue analisi, compariranno qui',
      clearAll: 'Cancella tutte le notifiche',
      view: 'Visualizza',
      horse: 'Cavallo',
      remove: 'Rimuovi notifica',
      timeAgo: {
        daysAgo: '{count} g fa',
        hoursAgo: '{count} h fa',
        minutesAgo: '{count} min fa',
        justNow: 'Adesso',
      },
    },
    accountMenu: {
      title: 'Account',
    },
  },
} satisfies Dictionary;
