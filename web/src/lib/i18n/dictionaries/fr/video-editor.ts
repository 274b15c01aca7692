import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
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
