import type { Dictionary } from '../../dictionary';

export default {
  notices: {
    finishLoginInBrowser: 'Termina de iniciar sesión en la ventana del navegador que se acaba de abrir.',
    shareFailed: 'No se pudo compartir el caballo. Inténtalo de nuevo.',
    revokeFailed: 'No se pudo retirar el acceso. Inténtalo de nuevo.',
    transferFailed: 'No se pudo iniciar la transferencia. Inténtalo de nuevo.',
    cancelTransferFailed: 'No se pudo cancelar la transferencia. Inténtalo de nuevo.',
    webProcessEnded: 'La ventana tuvo que volver a cargarse tras un problema. Tus datos están a salvo.',
    offlineDataReset:
      'La copia sin conexión de tus datos en este dispositivo estaba dañada. Se ha apartado y se ha creado una nueva: tus caballos y análisis se vuelven a cargar desde tu cuenta.',
    pending: '{count} por enviar',
    sendingVideos: 'Enviando tus vídeos…',
    sendingChanges: 'Guardando tus cambios en línea…',
    videosFailed: 'Vídeos que no se pudieron enviar: {count}',
    videosRetry: 'Vídeos pendientes de envío: {count}. Lo intentaremos de nuevo en un momento.',
    waiting: 'Cambios guardados en este dispositivo, aún no en línea: {count}',
    removeFailed: 'Eliminarlos',
    removeFailedConfirm: '¿Eliminar los vídeos que no se pudieron enviar? Se borrarán de este dispositivo.',
    sendNow: 'Enviar ahora',
    videoError:
      'Todavía no se ha podido enviar un vídeo. Está guardado en este dispositivo y lo volveremos a intentar por nuestra cuenta.',
    retryFailed: 'No se pudo reiniciar el análisis. Inténtalo de nuevo en un momento.',
    noteSaveFailed: 'No se pudo guardar la nota. Inténtalo de nuevo.',
  },
} satisfies Dictionary;
