import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Posten er tilføjet',
    entryUpdated: 'Posten er opdateret',
    horseUpdated: 'Hesten er opdateret',
  },
} satisfies Dictionary;
