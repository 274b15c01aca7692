import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Nueva conversación',
    btnAddFiles: 'Añadir archivos',
    btnNewAnalysis: 'Nuevo análisis',
    analyzingVideo: 'Analizando el vídeo...',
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
      horse: 'Caballo',
      remove: 'Quitar la notificación',
      timeAgo: {
        daysAgo: 'hace {count} d',
        hoursAgo: 'hace {count} h',
        minutesAgo: 'hace {count} min',
        justNow: 'Justo ahora',
      },
    },
  },
  sidebar: {
    home: 'Inicio',
    horses: 'Caballos',
    analyses: 'Análisis',
    files: 'Archivos',
    calendar: 'Calendario',
    help: 'Ayuda',
    admin: 'Administración',
  },
  imageCropper: {
    zoom: 'Ampliación',
    discard: 'Descartar la foto nueva',
    save: 'Guardar la foto',
    edit: 'Cambiar la foto',
    remove: 'Quitar la foto',
  },
  userProfile: {
    imageUploaded: '¡Imagen de perfil subida correctamente!',
    userNotFound: 'Usuario no encontrado. Inicia sesión e inténtalo de nuevo.',
    imageUploadFailed: 'No se pudo subir la imagen de perfil. Inténtalo de nuevo.',
    imageProcessFailed: 'No se pudo procesar la imagen. Inténtalo de nuevo.',
    imageDeleted: '¡Imagen de perfil eliminada correctamente!',
    imageDeleteFailed: 'No se pudo eliminar la imagen de perfil. Inténtalo de nuevo.',
  },
  common: {
    splashOffline: 'Estás sin conexión. Conéctate a internet e inténtalo de nuevo.',
    splashNoInternet:
      'Tu conexión no llega a internet. Comprueba el wifi o los datos móviles e inténtalo de nuevo.',
    splashServerDown:
      'El servidor de Pelmora no responde. Tu conexión funciona: inténtalo de nuevo dentro de unos minutos.',
    splashServerSlow:
      'El servidor de Pelmora responde con lentitud. Tu conexión funciona: puede tardar un poco más.',
    retry: 'Reintentar',
    error: 'Error',
    backToHome: 'Volver al inicio',
  },
  analysisWizard: {
    uploadingVideo: 'Enviando el vídeo… {percent} %',
  },
} satisfies Dictionary;
