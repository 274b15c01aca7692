import type { Dictionary } from '../../dictionary';

export default {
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
