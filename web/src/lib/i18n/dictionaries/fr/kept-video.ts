import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    title: 'Analyses',
  },
  analysis: {
    analyzeBtn: 'Analyser la vidéo',
  },
  common: {
    back: 'Retour',
  },
  keptVideos: {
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
  },
  videoEditor: {
    validation: {
      warnings: 'À noter avant de continuer',
      passed: 'La vidéo semble bonne',
      allGood: 'Aucun problème détecté.',
    },
  },
} satisfies Dictionary;
