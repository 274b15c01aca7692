import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Posten har lagts till',
    entryUpdated: 'Posten har uppdaterats',
    horseUpdated: 'Hästen har uppdaterats',
  },
} satisfies Dictionary;
