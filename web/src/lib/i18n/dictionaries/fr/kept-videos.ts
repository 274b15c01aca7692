import type { Dictionary } from '../../dictionary';

export default {
  keptVideos: {
    listTitle: 'Gardées pour plus tard',
    listHint: "Vérifiées sur ce téléphone, pas encore envoyées. Ouvrez-en une pour l'analyser.",
    notSent: 'Non envoyée',
    pageTitle: 'Vidéo gardée pour plus tard',
    pageDescription: '{name} · vérifiée le {date}',
    notFound: "Cette vidéo n'est plus sur ce téléphone.",
    notCounted:
      "Cette vidéo n'a pas encore été envoyée et ne compte pas comme une analyse tant que vous ne l'analysez pas.",
    keepForLater: 'Garder pour plus tard',
    delete: 'Supprimer',
    confirmDeleteTitle: 'Supprimer cette vidéo ?',
    confirmDeleteDesc: 'La vidéo gardée sur ce téléphone sera supprimée. Cette action est irréversible.',
    deleted: 'Vidéo supprimée.',
    keptToast: "Vidéo gardée sur ce téléphone. Retrouvez-la dans Analyses quand vous voulez l'analyser.",
  },
} satisfies Dictionary;
