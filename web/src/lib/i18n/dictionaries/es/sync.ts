import type { Dictionary } from '../../dictionary';

export default {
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
} satisfies Dictionary;
