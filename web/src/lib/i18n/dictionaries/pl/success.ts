import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Wpis dodany pomyślnie',
    entryUpdated: 'Wpis zaktualizowany pomyślnie',
    horseUpdated: 'Koń zaktualizowany pomyślnie',
  },
} satisfies Dictionary;
