import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Entrada añadida correctamente',
    entryUpdated: 'Entrada actualizada correctamente',
    horseUpdated: 'Caballo actualizado correctamente',
  },
} satisfies Dictionary;
