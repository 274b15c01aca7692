import type { Dictionary } from '../../dictionary';

export default {
  videoPlayer: {
    bodyPoints: 'Punti del corpo',
    trailNone: 'Nessuna scia',
    trailGround: 'Scia fissa al suolo',
    trailHorse: 'Scia relativa al cavallo',
    videoVisibility: 'Visibilità del video',
    download: 'Scarica il video',
    preparingDownload: 'Preparazione del video…',
    downloadReady: 'Video pronto',
    downloadFailed: 'Non è stato possibile preparare il video. Riprova.',
    savedWithoutPoints:
      'Video salvato senza i punti: su questo computer non è stato possibile disegnarli nel video.',
    fullscreen: 'Schermo intero',
    exitFullscreen: 'Esci dallo schermo intero',
    closePreview: 'Chiudi anteprima',
    play: 'Riproduci',
    pause: 'Pausa',
    speed: 'Velocità di riproduzione',
    position: 'Posizione nel video',
    videoFiles: 'Video',
  },
} satisfies Dictionary;
