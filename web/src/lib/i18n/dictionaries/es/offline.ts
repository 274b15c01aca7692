import type { Dictionary } from '../../dictionary';

export default {
  analysis: {
    queuedUploadSent: 'Vídeo enviado: el análisis ha comenzado',
  },
  notices: {
    webProcessEnded: 'La ventana tuvo que volver a cargarse tras un problema. Tus datos están a salvo.',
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
  },
  sync: {
    failedTitle: 'Aún no enviado.',
    discardedForbidden:
      'Un cambio no se guardó porque esta cuenta no tiene permiso para hacerlo (puede que el caballo pertenezca a otra cuenta o que ya no sea tuyo).',
    discardedGone: 'Un cambio no se guardó porque el caballo o la entrada ya no existe.',
    discardedInvalid: 'No se pudo guardar un cambio. Vuelve a hacerlo, por favor.',
    serverUnavailable:
      'No se puede acceder a Pelmora en este momento. Todo está guardado en este dispositivo: lo intentaremos de nuevo en un momento.',
    genericError:
      'Algo no ha salido bien. Todo está guardado en este dispositivo: lo intentaremos de nuevo en un momento.',
    dismiss: 'Cerrar',
  },
  common: {
    offlineMessage:
      'Estás sin conexión. Algunas cosas no funcionarán, y lo que cambies se enviará cuando vuelvas a estar en línea.',
    noInternetMessage:
      'Estás conectado a una red, pero no llega a internet. Comprueba tu wifi o tus datos móviles: lo que cambies se enviará cuando vuelva la conexión.',
    serverDownMessage:
      'No se puede acceder a Pelmora en este momento. Tu conexión funciona: el problema es nuestro, y lo que cambies se enviará en cuanto vuelva a estar disponible.',
    serverSlowMessage:
      'Pelmora responde con lentitud en este momento. Tu conexión funciona: lo que cambies se enviará lo antes posible.',
    checking: 'Comprobando...',
  },
} satisfies Dictionary;
