import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Nueva conversación',
    btnAddFiles: 'Añadir archivos',
    btnNewAnalysis: 'Nuevo análisis',
    analyzingVideo: 'Analizando el vídeo...',
    toggleSidebar: 'Mostrar u ocultar la barra lateral',
    toggleTheme: 'Cambiar entre tema claro y oscuro',
    profileMenu: {
      profile: 'Perfil',
      settings: 'Ajustes',
      contact: 'Contacto',
      info: 'Información',
      logout: 'Cerrar sesión',
    },
    notifications: {
      title: 'Notificaciones',
      markAllRead: 'Marcar todas como leídas',
      noNotificationsTitle: 'Aún no hay notificaciones',
      noNotificationsDescription: 'Cuando haya novedades de tus análisis, aparecerán aquí',
      clearAll: 'Borrar todas las notificaciones',
      view: 'Ver',
      horse: 'Caballo',
      remove: 'Quitar la notificación',
      timeAgo: {
        daysAgo: 'hace {count} d',
        hoursAgo: 'hace {count} h',
        minutesAgo: 'hace {count} min',
        justNow: 'Justo ahora',
      },
    },
    accountMenu: {
      title: 'Cuenta',
    },
  },
} satisfies Dictionary;
