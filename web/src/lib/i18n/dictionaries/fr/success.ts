import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Entrée ajoutée avec succès',
    entryUpdated: 'Entrée mise à jour avec succès',
    horseUpdated: 'Cheval mis à jour avec succès',
  },
} satisfies Dictionary;
