import type { Dictionary } from '../../dictionary';

export default {
  timeline: {
    loadFailed: 'Impossibile caricare i dati dell’andamento',
  },
} satisfies Dictionary;
