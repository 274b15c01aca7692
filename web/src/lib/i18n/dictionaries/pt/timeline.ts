import type { Dictionary } from '../../dictionary';

export default {
  timeline: {
    loadFailed: 'Não foi possível carregar os dados da evolução',
  },
} satisfies Dictionary;
