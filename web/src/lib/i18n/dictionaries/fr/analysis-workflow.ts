import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: "Préparation de la vidéo pour l'envoi...",
    completed: 'Analyse terminée avec succès !',
    processingResults: 'Analyse terminée ! Traitement des résultats...',
    queued: 'Votre analyse va bientôt commencer...',
  },
  analysis: {
    progressMessage0: 'Envoi de la vidéo...',
    progressMessage1: 'Envoi de la vidéo...',
    progressMessage2: 'Analyse de la vidéo...',
    analysisFailedDesc: "Nous n'avons pas pu terminer l'analyse de cette vidéo.",
    analysisFailedToast: "Échec de l'analyse ❌",
    analysisComplete: 'Analyse terminée',
    completedWithWarnings: 'terminée avec des avertissements',
    completedSuccessfully: 'terminée avec succès',
    analysisCompleted: 'Analyse terminée !',
    analysisCompletedDesc: 'Votre analyse a été {status}.',
    sendingNow: 'Envoi en cours…',
  },
  analysisWizard: {
    queuedSendNow: "Essayer d'envoyer maintenant",
  },
  analyses: {
    queuedTitle: "En attente d'envoi",
    queuedHint: 'Enregistrée sur ce téléphone, envoyée automatiquement quand la connexion est bonne',
  },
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
  deleteAnalysisDialog: {
    cancel: 'Annuler',
    delete: 'Supprimer',
    deleting: 'Suppression...',
    error: "Impossible de supprimer l'analyse. Veuillez réessayer.",
  },
  keptVideos: {
    listTitle: 'Gardées pour plus tard',
    listHint: "Vérifiées sur ce téléphone, pas encore envoyées. Ouvrez-en une pour l'analyser.",
    notSent: 'Non envoyée',
  },
  analysisDetails: {
    errorCodes: {
      E_VIDEO_DOWNLOAD: "Nous n'avons pas pu recevoir la vidéo. Veuillez essayer de l'envoyer à nouveau.",
      E_VIDEO_UNREADABLE: "Cette vidéo n'a pas pu être lue. Veuillez essayer une autre vidéo.",
      E_BACKGROUND_LOW_CONTRAST:
        "Le cheval se confond avec l'arrière-plan dans une partie de la vidéo, ses membres ne peuvent donc pas être suivis de façon fiable. Filmez à nouveau devant un arrière-plan qui contraste avec le cheval.",
      E_VIDEO_TOO_DARK:
        'La vidéo est trop sombre pour suivre les membres du cheval. Filmez à nouveau à la lumière du jour ou dans un endroit bien éclairé, pour que le cheval et ses membres ressortent nettement.',
      E_PASS_LEGS_UNCLEAR:
        "Nous n'avons pas pu distinguer les membres gauches et droits du cheval dans cette vidéo, les résultats ne seraient donc pas fiables. Filmez à nouveau avec la source de lumière principale derrière vous ou sur le côté, pas derrière le cheval, pour que le côté tourné vers la caméra soit bien éclairé.",
      E_VIDEO_NO_STREAM: 'Ce fichier ne contient pas de vidéo. Veuillez en choisir un autre.',
      E_VIDEO_FPS_LOW: "La fréquence d'images de la vidéo est trop basse. Veuillez filmer à 30 ips ou plus.",
      E_VIDEO_TOO_SHORT: 'La vidéo est trop courte. Veuillez filmer au moins 5 secondes.',
      E_VIDEO_TOO_LONG: 'La vidéo est trop longue. Veuillez la couper à 45 secondes ou moins.',
      E_VIDEO_RES_LOW: 'La résolution de la vidéo est trop basse. Veuillez filmer en HD (720p) ou plus.',
      E_VIDEO_CONVERT: "Nous n'avons pas pu traiter cette vidéo. Veuillez en essayer une autre.",
      E_FRAMING_TOO_CLOSE:
        'Le cheval est trop près de la caméra. Veuillez filmer avec le cheval plus éloigné pour que tout son corps soit visible.',
      E_FRAMING_TOO_FAR:
        'Le cheval est trop loin de la caméra. Veuillez filmer avec le cheval plus proche pour que les détails de son corps soient visibles.',
      E_PASS_VIDEO_SHORT: "La vidéo est trop courte pour l'analyse. Veuillez filmer une vidéo plus longue.",
      E_PASS_INSUFFICIENT:
        'Impossible de détecter assez de parties du corps. Veuillez vous assurer que le cheval est bien visible.',
      E_PASS_NO_HORSE:
        "Aucun cheval n'a été détecté dans la vidéo. Veuillez vous assurer que le cheval est visible.",
      E_PASS_NO_DIRECTION:
        "Impossible de déterminer la direction du cheval. Veuillez vous assurer que le cheval traverse l'image.",
      E_PASS_DIRECTION_UNCLEAR: 'Impossible de déterminer clairement le sens de marche du cheval.',
      E_PASS_SINGLE:
        "Un seul passage a été détecté. Le cheval doit entrer d'un côté, traverser et sortir de l'autre, puis revenir de ce côté, retraverser et sortir, afin que les deux côtés du cheval soient filmés.",
      E_PASS_HORSE_STOPPED:
        "Le cheval semble s'arrêter pendant un passage. Il doit continuer d'avancer sans s'arrêter jusqu'à ce qu'il soit sorti de l'image.",
      E_PASS_SPEED_MISMATCH:
        "Le cheval semble se déplacer à une allure ou une vitesse différente lors des deux passages (par exemple au pas à l'aller et au trot au retour). Il doit garder la même allure et la même vitesse lors des deux passages.",
      E_PASS_LUNGING:
        "Le cheval semble se déplacer sur un cercle (par exemple à la longe) : il passe une fois près de la caméra et une fois loin d'elle. Filmez deux passages en ligne droite devant la caméra, à la même distance, un dans chaque sens.",
      E_CONFIG_NOT_FOUND:
        "Un problème est survenu de notre côté. Veuillez réessayer ou contacter l'assistance.",
      E_CONFIG_LOAD: "Un problème est survenu de notre côté. Veuillez réessayer ou contacter l'assistance.",
      E_CONFIG_FIX: "Un problème est survenu de notre côté. Veuillez réessayer ou contacter l'assistance.",
      E_DLC_PROCESSING: "Nous n'avons pas pu analyser cette vidéo. Veuillez réessayer.",
      E_NO_CSV: "Nous n'avons pas pu terminer l'analyse. Veuillez réessayer.",
      E_ANALYSIS_DATA: "Nous n'avons pas pu terminer l'analyse. Veuillez réessayer.",
      E_UPLOAD: "Impossible d'enregistrer les résultats de l'analyse. Veuillez réessayer.",
      E_UPLOAD_EMPTY: "Aucun résultat d'analyse n'a été enregistré. Veuillez réessayer.",
      E_GPU_UNAVAILABLE: 'Nous avons eu un problème temporaire. Veuillez réessayer.',
      E_UPLOAD_RESULTS: "Erreur lors de l'enregistrement des résultats de l'analyse. Veuillez réessayer.",
      E_UNEXPECTED: "Une erreur inattendue s'est produite. Veuillez réessayer ou contacter l'assistance.",
    },
  },
  common: {
    cancel: 'Annuler',
  },
} satisfies Dictionary;
