import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Entrada adicionada com sucesso',
    entryUpdated: 'Entrada atualizada com sucesso',
    horseUpdated: 'Cavalo atualizado com sucesso',
  },
} satisfies Dictionary;
