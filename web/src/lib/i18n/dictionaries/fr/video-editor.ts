import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    validation: {
      warnings: 'À noter avant de continuer',
      passed: 'La vidéo semble bonne',
      allGood: 'Aucun problème détecté.',
      error: {
        multipleHorses:
          "Il semble qu'il puisse y avoir plus d'un cheval dans la vidéo. Filmez uniquement le cheval que vous voulez analyser, sans autre cheval dans le cadre.",
        cameraFollowingOrStationary:
          'Il semble que le cheval reste presque au même endroit : la caméra suit peut-être le cheval, ou le cheval ne traverse peut-être pas le cadre de profil. Gardez la caméra immobile (trépied recommandé) et filmez deux passages en ligne droite devant elle.',
        cameraMoved:
          "Il semble que la caméra bouge pendant l'enregistrement : elle tourne ou se décale par rapport à sa position de départ. Gardez le téléphone immobile pendant toute la vidéo : un support ou un trépied est idéal, mais le tenir fermement à la main convient aussi.",
        horseClippedTop:
          "Il semble que le cheval soit coupé en haut dans {percent} % des images. Laissez un peu plus d'espace au-dessus du cheval.",
        horseClippedBottom:
          "Il semble que le cheval soit coupé en bas dans {percent} % des images. Laissez un peu plus d'espace sous le cheval.",
        trimStartsInside:
          "Il semble que la vidéo commence alors que le cheval est déjà dans le cadre. Lancez l'enregistrement avant que le cheval n'entre : il doit entrer d'un côté, sortir de l'autre, puis revenir et ressortir.",
        trimEndsInside:
          "Il semble que la vidéo se termine alors que le cheval est encore dans le cadre. Continuez à filmer jusqu'à ce que le cheval, après être revenu dans l'autre sens, soit sorti du cadre.",
        passDidntEnterFromEdge:
          "Il semble qu'un passage commence alors que le cheval est déjà près du centre du cadre. Chaque passage doit commencer par le cheval qui entre par le bord du cadre.",
        passDidntExitFromEdge:
          "Il semble qu'un passage se termine avant que le cheval ne sorte du cadre. Chaque passage doit se terminer par le cheval qui sort du côté opposé du cadre.",
        horseStoppedDuringPass:
          "Il semble que le cheval s'arrête pendant un passage. Il doit continuer à avancer sans s'arrêter jusqu'à ce qu'il soit sorti du cadre.",
        noDirectionalPass:
          "Il semble que les passages dans les deux sens manquent. Le cheval doit entrer d'un côté et sortir de l'autre, puis revenir de ce côté et ressortir, afin que les deux côtés du cheval soient filmés.",
        singlePass:
          "Il semble qu'il n'y ait qu'un seul passage net. Après être sorti, le cheval doit revenir du même côté, retraverser et ressortir, afin que son autre côté soit filmé aussi.",
        noCompletePasses:
          "Nous n'avons pas trouvé deux passages complets. Le cheval doit entrer d'un côté, traverser et sortir de l'autre, puis revenir de ce côté, retraverser et ressortir : ainsi, les deux côtés du cheval sont filmés.",
        mountingHorseUnsupported:
          "Il semble qu'une personne soit en selle ou monte le cheval. L'analyse du cheval monté n'est pas encore prise en charge. Filmez le cheval en liberté ou conduit en main, sans cavalier.",
        lungingUnsupported:
          "Il semble que le cheval travaille à la longe ou tourne en cercle, en se rapprochant puis en s'éloignant de la caméra. Ce type de mouvement n'est pas encore pris en charge. Filmez plutôt deux passages en ligne droite devant la caméra : un de gauche à droite et un de droite à gauche, ou l'inverse.",
        depthMovementUnsupported:
          "Il semble que le cheval se déplace surtout vers la caméra et à l'opposé, en changeant beaucoup de taille. Filmez plutôt le cheval de profil avec deux passages en ligne droite devant la caméra : un de gauche à droite et un de droite à gauche, ou l'inverse.",
        tooManyPasses:
          "Il semble qu'il y ait {count} passages complets. Pour l'instant, utilisez seulement 2 passages en ligne droite, un dans chaque sens.",
        passesSameDirection:
          'Il semble que les deux passages aillent dans le même sens. Le second passage doit aller dans le sens opposé : le cheval revient par le côté où il est sorti, afin que son autre côté soit filmé.',
        cameraNotLevel:
          'Il semble que le cheval monte ou descende nettement dans le cadre pendant un passage. Gardez la caméra plus à niveau et choisissez un trajet aussi plat que possible.',
        backgroundLowContrast:
          "De {start} à {end}, le cheval se confond avec l'arrière-plan : sa robe a la même couleur que ce qui se trouve derrière lui, donc ses membres ne peuvent pas être suivis de façon fiable. Filmez à nouveau devant un arrière-plan qui contraste avec le cheval, comme un mur ou une clôture d'une autre couleur.",
        videoTooDark:
          'Il semble que la vidéo soit trop sombre : le cheval et ses membres ne ressortent pas assez pour être suivis de façon fiable. Filmez à nouveau à la lumière du jour ou dans un endroit bien éclairé.',
      },
      warning: {
        backgroundLowContrast:
          "De {start} à {end}, l'arrière-plan derrière le cheval a la couleur de sa robe : le cheval risque donc d'être difficile à suivre. Si possible, filmez devant un arrière-plan qui contraste avec le cheval.",
        horseRarelyVisible:
          "Il semble que le cheval ne soit visible que dans {percent} % des images. Faites une vidéo courte : commencez juste avant que le cheval n'entre et arrêtez une fois qu'il est revenu dans l'autre sens et sorti du cadre.",
        cameraShaky:
          "Il semble que la vidéo soit tremblée : la caméra bouge pendant l'enregistrement. Posez le téléphone sur un support stable ou utilisez un trépied, pour que les mesures soient plus précises.",
        oftenTooFar:
          'Il semble que le cheval soit un peu trop loin dans {percent} % des images. Rapprochez-vous légèrement.',
        oftenTooClose:
          'Il semble que le cheval soit un peu trop près dans {percent} % des images. Reculez légèrement.',
        personOverlappingHorse:
          "Il semble qu'une personne se superpose au cheval. Essayez de garder la personne derrière le cheval du point de vue de la caméra, pour que la silhouette du cheval reste nette.",
        passesSpeedMismatch:
          'Il semble que les deux passages aient des vitesses différentes (environ {ratio}×). Essayez de garder une vitesse similaire dans les deux sens.',
        passesDifferentGait:
          "Il semble que le cheval change d'allure ou de vitesse entre les deux passages (par exemple au pas à l'aller et au trot au retour). Il doit garder la même allure et la même vitesse dans les deux passages.",
        inconsistentSpeed:
          "Il semble que la vitesse du cheval change pendant un passage. Essayez de garder une vitesse plus régulière jusqu'à ce que le cheval sorte du cadre.",
      },
      info: {
        bothDirectionsDetected: 'Deux passages en sens opposés détectés.',
      },
      errorBody:
        "Nous n'avons pas pu vérifier cette vidéo. Vous pouvez quand même continuer, mais si le cheval n'est pas bien cadré, l'analyse risque de ne pas fonctionner.",
    },
    title: 'Découpez votre vidéo',
    description:
      'Sélectionnez la partie de la vidéo qui montre le cheval. Vous pouvez aussi retirer une section au milieu où le cheval sort du cadre.',
    auto: {
      description: 'Pelmora prépare votre vidéo automatiquement.',
    },
    tooLarge:
      'Le fichier vidéo est trop volumineux (max. 500MB). Enregistrez des clips plus courts ou compressez la vidéo avant de l’envoyer.',
    loadFailed: 'Impossible de charger la vidéo',
    unsupportedTitle: 'Format vidéo non pris en charge',
    unsupportedDesc: "Ce format vidéo n'est pas pris en charge. Veuillez utiliser une autre vidéo.",
    processFailed: 'Impossible de traiter la vidéo',
    noVideo: 'Aucune vidéo chargée',
    tooShort: 'La vidéo doit durer au moins 2 secondes',
    keepFailed: "La vidéo n'a pas pu être conservée. Veuillez réessayer.",
    preparing: 'Préparation de votre vidéo…',
    preparingDesc: 'Pré-analyse en cours : recherche des deux passages et vérification de la vidéo.',
    processing: 'Traitement de la vidéo...',
    processingDesc: "Découpe de la vidéo et suppression du son pour l'envoi. Cela peut prendre un moment...",
    checking: 'Vérification de la vidéo',
    checkingDesc: 'Recherche du cheval, vérification du cadrage et du sens des passages…',
    fps: '{fps} i/s',
    autoUnavailable:
      "La préparation automatique n'est pas disponible pour le moment. Sélectionnez à la main la partie de la vidéo avec les deux passages.",
    adjustingBanner: 'Vous ajustez la sélection automatique à la main.',
    backToAuto: 'Revenir à la sélection automatique',
    timeline: 'Partie de la vidéo à garder',
    cutManually: 'Découper à la main',
    cutMiddle: 'Couper la section du milieu',
    removeCut: 'Retirer la coupe',
    confirm: 'Confirmer et continuer',
    editAgain: 'Modifier à nouveau',
    recordNew: 'Enregistrer une nouvelle vidéo',
    chooseAnother: 'Choisir une autre vidéo',
    keepForLater: 'Garder pour plus tard',
    delete: 'Supprimer',
    continueAnyway: 'Continuer quand même',
    result: {
      failed: 'La vidéo doit être corrigée avant de continuer',
      selectedPart: 'Partie sélectionnée : {start} – {end}',
      selectedPartWithCut:
        'Partie sélectionnée : {start} – {end}, sans {cutStart} – {cutEnd} où le cheval est hors du cadre',
      qualityFailed:
        'Cette vidéo est trop courte ou de qualité trop faible pour être analysée. Modifiez-la ou enregistrez-en une nouvelle.',
    },
    checkError: {
      title: 'Impossible de vérifier la vidéo',
      body: "Nous n'avons pas pu vérifier cette vidéo. Vous pouvez continuer quand même, mais si le cheval n'est pas bien cadré, l'analyse risque de ne pas fonctionner.",
    },
  },
} satisfies Dictionary;
