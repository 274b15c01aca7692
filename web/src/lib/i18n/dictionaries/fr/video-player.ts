import type { Dictionary } from '../../dictionary';

export default {
  videoPlayer: {
    bodyPoints: 'Points du corps',
    trailNone: 'Pas de traînée',
    trailGround: 'Traînée fixée au sol',
    trailHorse: 'Traînée relative au cheval',
    videoVisibility: 'Visibilité de la vidéo',
    download: 'Télécharger la vidéo',
    preparingDownload: 'Préparation de la vidéo…',
    downloadReady: 'Vidéo prête',
    downloadFailed: 'La vidéo n’a pas pu être préparée. Réessayez.',
    savedWithoutPoints:
      'Vidéo enregistrée sans les points : ils n’ont pas pu y être dessinés sur cet ordinateur.',
    fullscreen: 'Plein écran',
    exitFullscreen: 'Quitter le plein écran',
    closePreview: 'Fermer l’aperçu',
    play: 'Lire',
    pause: 'Pause',
    speed: 'Vitesse de lecture',
    position: 'Position dans la vidéo',
    videoFiles: 'Vidéo',
  },
} satisfies Dictionary;
