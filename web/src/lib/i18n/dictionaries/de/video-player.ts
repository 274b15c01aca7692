import type { Dictionary } from '../../dictionary';

export default {
  videoPlayer: {
    bodyPoints: 'Körperpunkte',
    trailNone: 'Keine Spur',
    trailGround: 'Spur am Boden fixiert',
    trailHorse: 'Spur relativ zum Pferd',
    videoVisibility: 'Sichtbarkeit des Videos',
    download: 'Video herunterladen',
    preparingDownload: 'Video wird vorbereitet…',
    downloadReady: 'Video bereit',
    downloadFailed: 'Das Video konnte nicht vorbereitet werden. Versuche es erneut.',
    savedWithoutPoints:
      'Video ohne die Punkte gespeichert: Sie konnten auf diesem Computer nicht ins Video gezeichnet werden.',
    fullscreen: 'Vollbild',
    exitFullscreen: 'Vollbild beenden',
    closePreview: 'Vorschau schließen',
    play: 'Abspielen',
    pause: 'Pause',
    speed: 'Wiedergabegeschwindigkeit',
    position: 'Position im Video',
    videoFiles: 'Video',
  },
} satisfies Dictionary;
