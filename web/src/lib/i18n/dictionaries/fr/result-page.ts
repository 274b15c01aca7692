import type { Dictionary } from '../../dictionary';

export default {
  common: {
    close: 'Fermer',
    loading: 'Chargement...',
  },
  errors: {
    generic: 'Une erreur est survenue',
  },
  notices: {
    retryFailed: "Impossible de relancer l'analyse. Réessayez dans un instant.",
    noteSaveFailed: "Impossible d'enregistrer la note. Réessayez.",
  },
  horses: {
    sharing: {
      permissionView: 'Lecture seule',
      permissionAnalyze: 'Lecture + Analyse',
    },
  },
  sharing: {
    share: 'Partager',
    shareAnalysis: "Partager l'analyse",
    scope:
      'Toute personne disposant du lien peut voir cette analyse pendant 30 jours. Le reste du cheval reste privé.',
    createLink: 'Partager le lien',
    analysisTitle: 'Analyse partagée',
    invitation: 'Découvrez l’analyse de ce cheval sur Pelmora.',
    copied: 'Lien copié',
    failed: 'Partage impossible. Réessayez.',
    copyLink: 'Copier le lien',
    revoke: 'Révoquer le lien',
    revoked: 'Lien révoqué',
    newLink: 'Nouveau lien',
    expires: 'Expire le {date}',
    activeLinks: 'Liens actifs',
    noLinks: 'Aucun lien actif.',
    peopleWithAccess: 'Personnes ayant accès',
    notOpenedYet: "Personne n'a encore ouvert le lien.",
    onlyYou: 'Vous seul pouvez voir cette analyse.',
    viaLink: 'A ouvert le lien · {date}',
    viaHorse: 'Cheval partagé',
    anonymousViews: 'Ouvert {count} fois sans compte',
    peopleNote: 'Ces personnes la voient parce que le cheval est partagé avec elles.',
    manageOnHorse: 'Gérer sur la page du cheval',
  },
  analysis: {
    failure: {
      badge: "Échec de l'analyse vidéo",
      serviceTitle: "L'analyse n'a pas abouti à cause d'un problème de notre côté",
      serviceDescription:
        "Votre vidéo n'est pas en cause : nous avons eu un problème temporaire. Vous pouvez réessayer avec la même vidéo, sans la renvoyer.",
      title: "Cette vidéo n'a pas pu être analysée",
      description: "L'analyse s'est arrêtée car la vidéo ne respectait pas une ou plusieurs exigences.",
      reasonTitle: 'Raison',
      serviceReasonTimeout: "L'analyse a pris plus de temps que prévu.",
      serviceReasonGeneric: 'Un problème temporaire de notre côté.',
      tipsTitle: 'Conseils pour une analyse réussie',
      tips: {
        duration:
          "La vidéo envoyée pour l'analyse doit contenir de 5 à 45 secondes de mouvement bien visible.",
        framing: "Gardez tout le cheval dans l'image, des oreilles aux sabots.",
        distance: 'Filmez de côté, à environ 10 à 15 mètres du cheval.',
        stability: 'Tenez le téléphone immobile ou utilisez un trépied ; ne zoomez pas pendant le tournage.',
        background: 'Choisissez un arrière-plan calme qui contraste avec le cheval.',
        twoPasses: 'Filmez exactement deux passages : un aller et un retour sur la même ligne droite.',
      },
      retrySameVideo: 'Réessayer avec la même vidéo',
      tryNewVideo: 'Essayer avec une nouvelle vidéo',
      contactUs: 'Quelque chose ne fonctionne pas ? Écrivez-nous, nous vous aiderons.',
    },
  },
  analysisComponents: {
    conditions: {
      surface: 'Sol',
      warmUp: 'Cheval',
      shoeing: 'Ferrure',
      nerveBlock: 'Anesthésie nerveuse',
      flexionTest: 'Test de flexion',
      info: {
        surface: 'Le sol sur lequel le cheval a évolué : souple (sable, herbe) ou dur (asphalte, béton).',
        warmUp: "Si le cheval était échauffé ou sortait directement de l'écurie.",
        shoeing: 'Où en est le cheval dans son cycle de ferrure, ou s’il est pieds nus.',
        nerveBlock: 'Si une anesthésie nerveuse a été faite avant la vidéo.',
        flexionTest: 'Si un test de flexion a été fait juste avant la vidéo.',
      },
      options: {
        soft: 'Souple',
        hard: 'Dur',
        warm: 'Échauffé',
        cold: 'À froid',
        fresh: 'Fraîchement ferré',
        mid: 'Milieu de cycle',
        due: 'À referrer',
        barefoot: 'Pieds nus',
        yes: 'Oui',
        no: 'Non',
      },
      notGiven: 'Non précisé',
      saveFailed: "Impossible d'enregistrer. Veuillez réessayer.",
      nerveBlockNotePlaceholder: 'Quelle anesthésie, sur quel membre, combien de temps avant la vidéo…',
      flexionTestNotePlaceholder: 'Quel membre, quelle articulation, combien de temps avant la vidéo…',
    },
    infoTable: {
      name: 'Nom',
      gait: 'Allure',
      confidence: '{confidence} % de confiance',
      fps: "Fréquence d'images",
      anomalies: 'Anomalies',
      videoQuality: 'Qualité vidéo',
      analysisQuality: "Qualité de l'analyse",
      videoQualityTooltip: {
        issuesTitle: 'Conseils pour améliorer la qualité vidéo :',
        allGood:
          "Superbe vidéo ! Bonne lumière, bonne résolution et bonne fréquence d'images pour une analyse précise.",
      },
      analysisQualityTooltip: {
        issuesTitle: 'Ce qui peut être amélioré :',
        allGood: "Tout est en ordre ! Les résultats de l'analyse sont fiables.",
      },
      camera: 'Caméra',
      cameraTracking: 'Suivi - Stabilisée',
      cameraMixed: 'Mixte - Stabilisée',
      modelVersion: 'Version du modèle',
      modelVersionTooltip:
        "Notre modèle d'IA est amélioré régulièrement. Analysez avec les nouveaux modèles dès qu'ils sont disponibles pour voir les progrès.",
      note: 'Note',
      noteEmpty: 'Aucune note',
      notePlaceholder: 'Ajouter une note...',
      noteCancel: 'Annuler',
      noteSave: 'Enregistrer',
      noteSaving: 'Enregistrement...',
    },
  },
  analysisDetails: {
    title: 'Analyse de {name} du {date}',
    description: "Consulter et gérer l'analyse",
    loadFailed:
      "Impossible de charger l'analyse. Elle a peut-être été supprimée ou n'est plus partagée avec vous.",
    analysisInfo: "Informations sur l'analyse",
    analysisInfoDescription: 'Détails et fiabilité',
    loadingVideo: 'Chargement de la vidéo...',
    videoUnavailable: 'Vidéo temporairement indisponible. Veuillez réessayer plus tard.',
    videoError: "Impossible de charger la vidéo. Essayez d'actualiser la page.",
    videoDownloadStarting: 'Début du téléchargement de la vidéo...',
    videoWait: 'Veuillez patienter pendant le chargement de la vidéo',
    loadNow: 'Charger maintenant',
    warnings: {
      title: "Avertissement d'analyse",
      default:
        "Qualité d'analyse limitée : très peu de foulées détectées. Les résultats peuvent manquer de fiabilité faute de données de mouvement suffisantes.",
    },
  },
  qualityFactors: {
    fpsRecord60: 'La vidéo est à {fps} i/s. Filmez à 60 i/s pour de meilleurs résultats',
    fpsTooLow: 'La vidéo est seulement à {fps} i/s. Les mouvements rapides des membres peuvent être manqués',
    handheldCamera: 'Caméra tenue à la main détectée. Utilisez un trépied pour une meilleure précision',
    cameraUnknown: "La stabilité de la caméra n'a pas pu être déterminée",
    videoShort:
      'La vidéo est courte ({seconds} s). Un enregistrement plus long donne des résultats plus fiables',
    videoVeryShort:
      'La vidéo est très courte ({seconds} s). Filmez au moins 10 secondes pour des résultats fiables',
    partsHardToSee:
      'Certaines parties du cheval sont difficiles à voir. Assurez un bon éclairage et une visibilité complète',
    horsePartiallyHidden:
      'Le cheval est en partie caché ou mal éclairé. Veillez à ce que tout le cheval soit bien visible',
    backgroundBlend:
      "Le cheval se confond avec l'arrière-plan de {start} à {end}, où il était difficile à suivre. Filmez devant un arrière-plan qui contraste avec le cheval",
    legsHardToTrack:
      'Les membres sont difficiles à suivre. Veillez à ce que tout le cheval soit visible et bien éclairé',
    backHardToTrack:
      'Le dos est difficile à suivre. Veillez à ce que tout le cheval soit visible et bien éclairé',
    fewSteps: 'Peu de foulées détectées. Une vidéo plus longue améliorerait la précision',
    veryFewSteps: 'Très peu de foulées détectées. Filmez une vidéo plus longue pour des résultats fiables',
    noSteps: "Aucune foulée n'a pu être détectée. Essayez avec une autre vidéo",
    stepParity:
      'Les membres gauches et droits montrent un nombre de foulées différent. Veillez à ce que le cheval avance droit',
    gaitUncertain: "L'allure semble être {gait}, mais la reconnaissance est incertaine",
    gaitUnrecognized:
      "L'allure n'a pas pu être reconnue. Veillez à ce que le cheval marche ou trotte nettement",
    limitedAngles:
      'Données d’angles des membres limitées. Veillez à ce que tous les membres soient bien visibles',
    notEnoughAngles:
      'Données d’angles des membres insuffisantes. Vérifiez que le cheval est entièrement visible',
    lowFrameRate: "Une faible fréquence d'images ({fps} i/s) réduit la précision. Filmez à 60 i/s",
    frameRate60Recommended:
      "La fréquence d'images est de {fps} i/s. 60 i/s sont recommandées pour une meilleure précision",
    movingCamera: 'Une caméra en mouvement peut réduire la précision. Utilisez un trépied si possible',
    phaseMinorIrregularities: "Légères irrégularités dans la détection des phases de l'allure",
    phaseSomeUnreliable: "Certaines phases de l'allure n'ont pas pu être détectées de façon fiable",
    phaseUnreliable:
      "La détection des phases de l'allure n'est pas fiable. Essayez une vidéo où les membres sont mieux visibles",
    trackingUnreliable:
      "Le suivi de l'allure n'est pas fiable. Veillez à ce que le cheval garde une cadence régulière",
    transitionsNoisy:
      "Certaines transitions d'allure sont bruitées. Une cadence plus régulière améliorerait les résultats",
    transitionsMinorNoise: "Léger bruit dans la détection des transitions d'allure",
    rhythmVeryIrregular:
      "Le rythme de l'allure est très irrégulier. Veillez à ce que le cheval garde une cadence constante",
    rhythmSomewhatIrregular: "Le rythme de l'allure est un peu irrégulier",
    timingUnusual: "Le timing de l'allure semble inhabituel. Cherchez une cadence naturelle et régulière",
    legsUnevenTracking:
      "Certains membres sont plus difficiles à suivre que d'autres. Veillez à ce que tous les membres soient visibles",
    legsSlightTrackingDifference: 'Légère différence de suivi entre les membres',
    legPointsLostRepeatedly:
      "Les points des membres sont perdus à plusieurs reprises alors que le cheval est dans l'image. Veillez à ce que les membres soient bien éclairés et se détachent du sol",
    legPointsSometimesLost: "Les points des membres sont parfois perdus alors que le cheval est dans l'image",
    legTrackingUnstable: 'Le suivi des membres est instable, les mesures des membres sont donc moins fiables',
  },
} satisfies Dictionary;
