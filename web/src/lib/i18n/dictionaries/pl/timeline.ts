import type { Dictionary } from '../../dictionary';

export default {
  timeline: {
    loadFailed: 'Nie udało się wczytać danych osi czasu',
  },
} satisfies Dictionary;
