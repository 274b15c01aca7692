import type { Dictionary } from '../../dictionary';

export default {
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
    insights: {
      summaryTitle: "Ce que dit l'analyse",
      sectionTitles: {
        headBobbing: 'Résultats pour la tête et le bassin',
        legReach: 'Résultats pour l’amplitude des membres',
        joints: 'Résultats pour les angles articulaires',
      },
      askAi: "Demander à l'IA",
      openTab: 'Voir le détail',
      actions: {
        newAnalysis: 'Nouvelle analyse',
        compare: 'Comparer les analyses',
      },
      yourHorse: 'votre cheval',
      legs: {
        leftFront: "l'antérieur gauche",
        rightFront: "l'antérieur droit",
        leftHind: 'le postérieur gauche',
        rightHind: 'le postérieur droit',
      },
      pairs: {
        front: 'les antérieurs',
        hind: 'les postérieurs',
        both: 'les antérieurs et les postérieurs',
      },
      areas: {
        headBobbing: 'Tête et bassin',
        legReach: 'Amplitude des membres',
        joints: 'Angles articulaires',
      },
      head: {
        intro:
          'Un cheval qui ressent une gêne dans un membre cherche à moins le charger : il relève la tête quand un antérieur douloureux se pose, et son bassin bouge de façon irrégulière quand un postérieur fait mal. Nous comparons ici ces mouvements entre le côté gauche et le côté droit.',
        frontSound: '{name} porte la tête de façon régulière sur les deux antérieurs.',
        front: {
          moderate:
            "{name} relève un peu plus la tête quand {leg} est au sol. Cela peut être un signe de gêne dans ce membre, mais ce n'est pas certain : cela vaut la peine de regarder de plus près.",
          severe:
            "{name} relève nettement plus la tête quand {leg} est au sol. C'est un signe typique de gêne dans ce membre : cela vaut la peine de le faire vérifier.",
        },
        frontNoSide:
          '{name} porte la tête de façon irrégulière entre les deux antérieurs, mais on ne voit pas clairement quel membre est concerné.',
        frontValue:
          "Différence gauche-droite : {diff}° dans l'angle tête-garrot ({leftValue}° en appui antérieur gauche, {rightValue}° en appui antérieur droit).",
        frontDifference: "Différence gauche-droite : {diff}° dans l'angle tête-garrot.",
        frontValuePct:
          "Différence gauche-droite : {si} % de la variation de l'angle tête-garrot au cours de chaque foulée.",
        verticalAgrees:
          'Le mouvement de haut en bas de la tête désigne lui aussi {leg}, ce qui rend le constat plus net.',
        verticalOther:
          'Le mouvement de haut en bas de la tête désigne plutôt {leg} : filmez à nouveau pour voir lequel se répète.',
        verticalOnly:
          "Cela se voit dans le mouvement de haut en bas de la tête, qui désigne {leg} ; l'angle tête-garrot reste régulier.",
        verticalEven: 'Le mouvement de haut en bas de la tête, en revanche, est régulier.',
        hindSound: 'Le bassin bouge de façon régulière sur les deux postérieurs.',
        hind: {
          moderate:
            "Le bassin bouge de façon un peu moins régulière quand {leg} est au sol. Cela peut être un signe de gêne dans ce membre, mais ce n'est pas certain : cela vaut la peine de regarder de plus près.",
          severe:
            "Le bassin bouge de façon nettement irrégulière quand {leg} est au sol. C'est un signe typique de gêne dans ce membre : cela vaut la peine de le faire vérifier.",
        },
        hindValue: 'Différence gauche-droite : {si} % du mouvement de haut en bas du bassin.',
        hindImpact: 'La différence apparaît quand le pied postérieur se pose.',
        hindPushOff: 'La différence apparaît quand le pied postérieur pousse pour quitter le sol.',
        hindBoth:
          'La différence apparaît à la fois quand le pied postérieur se pose et quand il pousse pour quitter le sol.',
        hindConfirm:
          'Les problèmes des postérieurs se voient moins que ceux des antérieurs : observez {name} au trot en ligne droite pour le confirmer.',
        hindWalk:
          'Au pas, le bassin bouge moins qu’au trot : une vidéo où {name} trotte montre plus clairement les postérieurs.',
      },
      compensation: {
        sameSide:
          "Les constats pour {front} et pour {hind} sont du même côté : l'un d'eux peut être une compensation du cheval pour l'autre.",
        diagonal:
          "Les constats pour {front} et pour {hind} sont de côtés opposés : un postérieur douloureux peut faire bouger la tête comme si l'antérieur de l'autre côté était touché, et inversement.",
      },
      reach: {
        intro:
          "Un cheval qui ménage un membre raccourcit souvent son pas : ce membre se balance et s'ouvre moins loin que le membre opposé. Nous comparons ici l'amplitude de chaque membre, gauche contre droite.",
        frontEven: 'Les antérieurs ont à peu près la même amplitude.',
        hindEven: 'Les postérieurs ont à peu près la même amplitude.',
        uneven: {
          moderate:
            "{leg} va moins loin que le membre opposé (environ {diff}° de moins). Le cheval raccourcit peut-être le pas de ce côté, mais ce n'est pas certain : cela vaut la peine de regarder de plus près.",
          severe:
            '{leg} va nettement moins loin que {other} (environ {diff}° de moins). Le cheval raccourcit probablement le pas de ce côté : cela vaut la peine de le faire vérifier.',
        },
        values: 'Ouverture moyenne : gauche {leftValue}°, droite {rightValue}°.',
        openingOther:
          "L'ouverture des pas désigne plutôt {leg} (environ {diff}° de moins) : filmez à nouveau pour voir lequel se répète.",
        swing: {
          front: {
            moderate:
              "{leg} se balance un peu moins loin vers l'arrière que le membre opposé (environ {diff}° de moins). Le cheval raccourcit peut-être le pas de ce côté, mais ce n'est pas certain : cela vaut la peine de regarder de plus près.",
            severe:
              "{leg} se balance nettement moins loin vers l'arrière que le membre opposé (environ {diff}° de moins). Le cheval raccourcit probablement le pas de ce côté : cela vaut la peine de le faire vérifier.",
          },
          hind: {
            moderate:
              "{leg} se balance un peu moins loin vers l'avant que le membre opposé (environ {diff}° de moins). Le cheval raccourcit peut-être le pas de ce côté, mais ce n'est pas certain : cela vaut la peine de regarder de plus près.",
            severe:
              "{leg} se balance nettement moins loin vers l'avant que le membre opposé (environ {diff}° de moins). Le cheval raccourcit probablement le pas de ce côté : cela vaut la peine de le faire vérifier.",
          },
          frontValues: "Balancement moyen vers l'arrière : gauche {leftValue}°, droite {rightValue}°.",
          hindValues: "Balancement moyen vers l'avant : gauche {leftValue}°, droite {rightValue}°.",
          hindTrot:
            "Au trot, le balancement vers l'avant des postérieurs est le plus facile à comparer : cette différence mérite donc attention.",
        },
        noData: "Il n'y avait pas assez de pas nets pour comparer l'amplitude des membres.",
      },
      joints: {
        intro:
          "Chaque articulation s'ouvre et se ferme à chaque foulée. Nous comparons les articulations du côté gauche et du côté droit, en tenant compte de la variation habituelle de ces angles entre deux vidéos d'un cheval sain.",
        noData:
          "Les angles articulaires n'ont pas pu être comparés : il faut filmer les deux côtés du cheval, en le faisant passer devant la caméra une fois dans chaque sens.",
        measured:
          'Nous avons comparé les angles articulaires de {name} entre le côté gauche et le côté droit.',
        colours:
          'Vert signifie dans la variation habituelle, orange une différence plus grande que d’habitude.',
        allUsual: 'Toutes les différences restent dans la variation habituelle entre vidéos.',
        opensLess:
          "{joint} s'ouvre moins que du côté opposé : {diff}° de moins au plus ouvert (gauche {left}°, droite {right}°).",
        foldsLess:
          '{joint} se fléchit moins que du côté opposé : {diff}° de moins au plus fléchi (gauche {left}°, droite {right}°).',
        rangeLess:
          '{joint} bouge sur une amplitude plus petite que du côté opposé : {diff}° de moins (gauche {left}°, droite {right}°).',
        fetlockDrop:
          "{joint} descend autrement que du côté opposé quand le membre porte le poids : {diff}° d'écart au point le plus bas (gauche {left}°, droite {right}°).",
        fetlockLift:
          "{joint} se fléchit moins que du côté opposé quand le pied se lève : {diff}° d'écart (gauche {left}°, droite {right}°).",
        seenBefore:
          "C'est plus que la variation habituelle (environ ±{range}°) et cela a déjà été observé le {dates} : cela se répète.",
        beyondUsual:
          "C'est plus que la variation habituelle entre vidéos (environ ±{range}°) : filmez {name} à nouveau pour voir si cela se répète.",
        subjects: {
          left: {
            Shoulder: "l'épaule gauche",
            Elbow: 'le coude gauche',
            Carpus: 'le genou gauche (carpe)',
            FrontFetlock: 'le boulet antérieur gauche',
            Hip: 'la hanche gauche',
            Stifle: 'le grasset gauche',
            Hock: 'le jarret gauche',
            HindFetlock: 'le boulet postérieur gauche',
          },
          right: {
            Shoulder: "l'épaule droite",
            Elbow: 'le coude droit',
            Carpus: 'le genou droit (carpe)',
            FrontFetlock: 'le boulet antérieur droit',
            Hip: 'la hanche droite',
            Stifle: 'le grasset droit',
            Hock: 'le jarret droit',
            HindFetlock: 'le boulet postérieur droit',
          },
        },
      },
      notes: {
        quality:
          'La qualité de la vidéo est limitée : prenez ces résultats comme une indication, et filmez à nouveau dans de meilleures conditions si vous le pouvez.',
        qualityFewStrides:
          'La qualité de la vidéo est limitée et seules quelques foulées ont pu être mesurées : prenez ces résultats comme une indication, et filmez à nouveau avec davantage de foulées nettes.',
        fewStrides:
          'Seules quelques foulées ont pu être mesurées, les résultats sont donc moins fiables : une vidéo plus longue donne une image plus claire.',
        gait: {
          unknown: "L'allure n'a pas été reconnue : ce sont donc les limites du pas qui ont été utilisées.",
          other:
            "L'analyse est conçue pour le pas et le trot : à cette allure, les résultats sont moins fiables.",
        },
        oneDirection:
          "Le cheval n'a été filmé que dans un sens : pour comparer les articulations des deux côtés, filmez-le en le faisant passer devant la caméra une fois dans chaque sens.",
      },
      report: {
        headNone:
          'La tête et le bassin bougent de façon régulière : aucun signe de boiterie dans ces mouvements.',
        headLegs: {
          moderate:
            'La tête et le bassin montrent une asymétrie nette, compatible avec une boiterie touchant {legs}.',
          severe:
            '{name} montre une asymétrie marquée de la tête et du bassin, typique d’une boiterie touchant {legs}.',
        },
        headLeg: {
          moderate:
            '{name} montre dans son mouvement une asymétrie possible touchant {leg} : cela vaut la peine de regarder de plus près.',
          severe: '{name} montre dans son mouvement une asymétrie marquée touchant {leg}.',
        },
        headGeneric:
          '{name} bouge la tête ou le bassin de façon irrégulière, sans désigner un membre précis.',
        reachNone: 'Les membres ont à peu près la même amplitude des deux côtés.',
        reachNoData: "Il n'y avait pas assez de pas nets pour comparer l'amplitude des membres.",
        reach: {
          moderate: '{pairs} vont un peu moins loin d’un côté : cela vaut la peine de regarder de plus près.',
          severe: '{pairs} vont nettement moins loin d’un côté.',
        },
        jointsRepeat:
          "Angles articulaires : une différence gauche-droite plus grande que d'habitude a déjà été observée le {dates} : elle se répète, c'est donc un constat net.",
        jointsBeyond:
          'Angles articulaires : {name} montre certaines différences gauche-droite plus grandes que la variation habituelle entre vidéos.',
        jointsUsual:
          'Angles articulaires : les différences gauche-droite restent dans la variation habituelle entre vidéos.',
        jointsNeutral: 'Ces mesures articulaires sont données à titre indicatif, sans verdict.',
        historyHead: 'Un constat semblable pour la tête a déjà été observé le {dates}.',
        historyPelvis: 'Un constat semblable pour le bassin a déjà été observé le {dates}.',
        historyReachFront:
          "Un constat semblable sur l'amplitude des antérieurs a déjà été observé le {dates}.",
        historyReachHind:
          "Un constat semblable sur l'amplitude des postérieurs a déjà été observé le {dates}.",
      },
      cross: {
        headEvenOtherUneven:
          "Dans cette analyse, la tête et le bassin bougent de façon régulière, mais d'autres sections montrent des différences ({areas}) : cela vaut la peine de les regarder aussi.",
        reachEvenHeadUneven:
          'Les membres ont une amplitude régulière, mais la tête et le bassin montrent une différence : regardez aussi cette section.',
        reachUnevenHeadEven:
          "La tête et le bassin bougent de façon régulière, mais l'amplitude des membres diffère : un pas plus court peut apparaître avant que la tête ou le bassin ne le montrent.",
        otherUneven:
          "Les membres ont une amplitude régulière, mais d'autres sections montrent des différences ({areas}) : cela vaut la peine de les regarder aussi.",
        sectionEven:
          "Rien dans cette section n'indique un problème, et les autres sections sont régulières elles aussi.",
      },
      curiosity: {
        title: 'Le saviez-vous ?',
        headBobbing: {
          one: 'Les vétérinaires observent depuis longtemps la tête pour repérer un antérieur douloureux : la tête monte quand le membre douloureux se pose et descend quand le membre sain se pose.',
          two: "Un cheval qui souffre d'un postérieur peut aussi hocher la tête, comme si un antérieur lui faisait mal : c'est pourquoi on regarde la tête et le bassin ensemble.",
          three:
            "De petites asymétries sont fréquentes même chez les chevaux qui ne boitent pas : ce qui compte surtout, c'est leur taille et le fait qu'elles se répètent.",
        },
        legReach: {
          one: "Raccourcir le pas est l'une des façons dont un cheval protège un membre douloureux : le membre passe moins de temps loin du corps.",
          two: "Le sol, la ferrure et la vitesse changent l'amplitude des membres : les vidéos faites dans des conditions semblables se comparent le mieux.",
          three:
            "Les antérieurs portent environ 60 % du poids du cheval, ce qui explique en partie pourquoi les problèmes d'antérieurs sont plus fréquents.",
        },
        joints: {
          one: 'Le boulet descend sous le poids du cheval à chaque pas, et il descend d’autant plus que le membre porte de poids.',
          two: "Le jarret et le grasset du cheval sont liés : quand l'un se fléchit, l'autre se fléchit avec lui.",
          three:
            "Les angles mesurés sur une vidéo ne sont jamais exactement égaux des deux côtés : c'est pourquoi chaque différence est comparée à la variation habituelle entre vidéos.",
        },
      },
      nextSteps: {
        vet: 'Nous vous conseillons de faire examiner {name} par un vétérinaire et de lui montrer cette analyse.',
        vetTwo:
          "Une visite du vétérinaire est une bonne idée : montrez-lui cette analyse pour qu'il puisse examiner {name} là où c'est utile.",
        vetThree:
          "Prenez rendez-vous chez le vétérinaire pour {name} et apportez cette analyse : elle aide à cibler l'examen.",
        rescan: 'Faites une nouvelle analyse dans quelques jours pour voir si la différence se répète.',
        repeatFindings: 'Refaire l’analyse de {name} au fil du temps montre si ces constats évoluent.',
        repeatEven:
          'Refaites l’analyse de {name} de temps en temps : garder une trace d’un mouvement régulier aide à repérer tôt les changements.',
        conditions: {
          alsoWarm:
            'Vous avez filmé {name} à froid : une vidéo après l’échauffement montre si la différence persiste.',
          alsoCold:
            'Vous avez filmé {name} après l’échauffement : une vidéo avant l’échauffement montre si la différence est là dès le départ.',
          alsoHard:
            'Filmé sur sol souple : une vidéo sur sol dur peut montrer des différences que le sol souple masque.',
          alsoSoft: 'Filmé sur sol dur : une vidéo sur sol souple montre si le sol fait une différence.',
          afterBlock:
            'Filmé après une anesthésie nerveuse : comparez avec une vidéo faite avant l’anesthésie pour voir ce qui a changé.',
          afterFlexion:
            'Filmé après un test de flexion : comparez avec une vidéo faite avant le test pour voir ce qui a changé.',
          shoeingFresh:
            'La ferrure de {name} est toute récente : une nouvelle vidéo dans quelques semaines montre si le mouvement se stabilise.',
          shoeingDue:
            'La ferrure de {name} est à refaire : une vidéo après la nouvelle ferrure montre si le mouvement change.',
          allGood:
            "{name} bouge de façon régulière : ajouter le sol et l'échauffement à cette analyse facilitera les comparaisons futures.",
          add: 'Ajoutez les conditions de la vidéo (sol et échauffement) à cette analyse : elles aident à interpréter les différences et à comparer les analyses futures.',
        },
      },
    },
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
    medicalDisclaimer: {
      title: 'Avertissement médical',
      description:
        "Pelmora n'est pas un outil de diagnostic. Les résultats sont fournis à titre informatif et ne remplacent pas l'avis d'un vétérinaire.",
    },
    tabs: {
      general: 'Général',
      head: 'Boiterie',
      headBobbing: 'Boiterie',
      legAngles: 'Amplitude des membres',
      anglesPerTime: 'Angles articulaires',
    },
    cardBadge: {
      notJudged: 'Non mesuré',
      anomaliesDetected: 'Anomalies détectées',
      noIssues: 'Aucun problème',
      measuredOnly: 'Mesuré',
    },
    legLegend: {
      fine: 'Rien trouvé',
      finding: 'Constat (jaune, orange, rouge : selon l’intensité)',
      grey: 'Non mesuré dans cette vidéo',
    },
    greyReason: {
      noData: 'Membres gris : cette vidéo ne montre pas assez de foulées nettes de ce membre pour en juger.',
      oneDirection:
        'Angles articulaires en gris : le cheval ne se déplace que dans un sens, la gauche et la droite ne peuvent donc pas être comparées. Filmez-le dans les deux sens.',
    },
    general: {
      title: 'Résumé général et anomalies',
      description: "Consultez l'analyse générale de {name} et le résumé des anomalies détectées.",
    },
    tabHeaders: {
      headBobbing: {
        title: 'Hochement de la tête et du bassin',
        description: 'Un hochement irrégulier peut indiquer une boiterie antérieure ou postérieure.',
      },
      legAngles: {
        title: 'Amplitude des membres',
        description: 'Une nette différence peut indiquer une amplitude de mouvement réduite.',
      },
      anglesPerTime: {
        title: 'Angles articulaires',
        description:
          'Comment les articulations de {name} s’ouvrent et se ferment pendant la foulée, comparées entre le côté gauche et le côté droit.',
      },
    },
    dataUnavailable:
      "Données d'analyse détaillées indisponibles. Les données des graphiques ne sont disponibles que pour les fichiers d'analyse locaux.",
    headBobbing: {
      title: 'Hochement avant (tête)',
      description:
        'Ce graphique suit le mouvement de la tête et des pieds antérieurs. Le hochement de tête peut indiquer une boiterie antérieure.',
      walkWarningTitle: 'Analyse réalisée au pas',
      walkWarningDesc:
        'La boiterie se voit plus facilement au trot. Filmez votre cheval au trot et créez une nouvelle analyse pour des résultats plus précis.',
    },
    croupBobbing: {
      title: 'Hochement arrière (croupe)',
      description:
        'Cette section analyse le mouvement vertical de la croupe (bassin) et des pieds postérieurs. Un mouvement asymétrique du bassin peut indiquer une boiterie postérieure.',
      detected: 'Hochement arrière détecté',
      noDetected: 'Aucun hochement arrière détecté',
      noDetectedDesc: "L'analyse montre un mouvement du bassin normal, sans irrégularité.",
      walkWarningTitle: 'Analyse réalisée au pas',
      walkWarningDesc:
        'La boiterie se voit plus facilement au trot. Filmez votre cheval au trot et créez une nouvelle analyse pour des résultats plus précis.',
    },
    anomalies: {
      pelvic_asymmetry: 'Asymétrie du mouvement du bassin',
    },
    hindSide: {
      left: 'postérieur gauche',
      right: 'postérieur droit',
    },
    legAngles: 'Ouverture du pas',
    legAnglesDesc: 'Jusqu’où s’ouvre le compas entre les deux sabots quand chaque membre est devant.',
    angleAsymmetryDetected: 'Asymétrie angulaire détectée',
    frontLegsAnalysis: 'Différence des antérieurs',
    hindLegsAnalysis: 'Différence des postérieurs',
    noAngleIrregularitiesDetected: 'Aucune irrégularité angulaire',
    noAngleIrregularitiesDetectedDesc: "L'analyse montre des angles articulaires normaux, sans irrégularité.",
  },
} satisfies Dictionary;
