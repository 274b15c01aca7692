import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Item succesvol toegevoegd',
    entryUpdated: 'Item succesvol bijgewerkt',
    horseUpdated: 'Paard succesvol bijgewerkt',
  },
} satisfies Dictionary;
