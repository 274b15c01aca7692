import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Voce aggiunta con successo',
    entryUpdated: 'Voce aggiornata con successo',
    horseUpdated: 'Cavallo aggiornato con successo',
  },
} satisfies Dictionary;
