import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Oppføringen ble lagt til',
    entryUpdated: 'Oppføringen ble oppdatert',
    horseUpdated: 'Hesten ble oppdatert',
  },
} satisfies Dictionary;
