import type { Dictionary } from '../../dictionary';

export default {
  analysisBusy: {
    deleteVideo: 'Supprimer la vidéo',
    confirmDeleteTitle: 'Supprimer la vidéo non envoyée ?',
    confirmDeleteDesc:
      'La vidéo enregistrée est supprimée et cette analyse ne sera pas faite. Cette action est irréversible.',
    deleted: 'Vidéo supprimée',
    runningTitle: 'Une analyse est déjà en cours',
    runningDesc: 'Vous pourrez en lancer une nouvelle dès que celle-ci sera terminée.',
    runningAlertTitle: 'Analyse en cours',
    runningAlertDesc: 'Vous recevrez une notification quand elle sera prête.',
    openAnalysis: "Ouvrir l'analyse",
    unsentTitle: "Une vidéo attend d'être envoyée",
    unsentDesc: 'Avant de lancer une nouvelle analyse, envoyez ou supprimez la vidéo enregistrée.',
    unsentAlertDesc:
      'Elle est enregistrée sur ce téléphone et envoyée automatiquement quand la connexion est bonne.',
    unsentElsewhereDesc:
      "Son envoi a commencé sans se terminer, et la vidéo n'est pas sur ce téléphone. Supprimez-la pour lancer une nouvelle analyse.",
  },
} satisfies Dictionary;
