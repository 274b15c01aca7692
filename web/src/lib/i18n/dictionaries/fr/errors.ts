import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Données du cheval non chargées',
    videoEditorLoadFailed: "Impossible de charger l'éditeur vidéo",
    videoSaveFailed: "Impossible d'enregistrer la vidéo traitée",
    generic: 'Une erreur est survenue',
    saveFailed: 'Impossible d’enregistrer l’entrée',
  },
} satisfies Dictionary;
