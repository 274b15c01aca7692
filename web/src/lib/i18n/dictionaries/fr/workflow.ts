import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: "Préparation de la vidéo pour l'envoi...",
    completed: 'Analyse terminée avec succès !',
    processingResults: 'Analyse terminée ! Traitement des résultats...',
    queued: 'Votre analyse va bientôt commencer...',
  },
} satisfies Dictionary;
