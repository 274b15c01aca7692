import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Nova conversa',
    btnAddFiles: 'Adicionar ficheiros',
    btnNewAnalysis: 'Nova análise',
    analyzingVideo: 'A analisar o vídeo...',
    toggleSidebar: 'Mostrar ou ocultar a barra lateral',
    toggleTheme: 'Alternar entre tema claro e escuro',
    profileMenu: {
      profile: 'Perfil',
      settings: 'Definições',
      contact: 'Contacte-nos',
      info: 'Informações',
      logout: 'Terminar sessão',
    },
    notifications: {
      title: 'Notificações',
      markAllRead: 'Marcar todas como lidas',
      noNotificationsTitle: 'Ainda não há notificações',
      noNotificationsDescription: 'Quando houver novidades das suas análises, aparecerão aqui',
      clearAll: 'Limpar todas as notificações',
      view: 'Ver',
      horse: 'Cavalo',
      remove: 'Remover notificação',
      timeAgo: {
        daysAgo: 'há {count} d',
        hoursAgo: 'há {count} h',
        minutesAgo: 'há {count} min',
        justNow: 'Agora mesmo',
      },
    },
    accountMenu: {
      title: 'Conta',
    },
  },
} satisfies Dictionary;
