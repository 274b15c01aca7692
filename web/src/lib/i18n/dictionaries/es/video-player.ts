import type { Dictionary } from '../../dictionary';

export default {
  videoPlayer: {
    bodyPoints: 'Puntos del cuerpo',
    trailNone: 'Sin estela',
    trailGround: 'Estela fija al suelo',
    trailHorse: 'Estela relativa al caballo',
    videoVisibility: 'Visibilidad del vídeo',
    download: 'Descargar el vídeo',
    preparingDownload: 'Preparando el vídeo…',
    downloadReady: 'Vídeo listo',
    downloadFailed: 'No se ha podido preparar el vídeo. Inténtalo de nuevo.',
    savedWithoutPoints: 'Vídeo guardado sin los puntos: no se han podido dibujar en él en este ordenador.',
    fullscreen: 'Pantalla completa',
    exitFullscreen: 'Salir de pantalla completa',
    closePreview: 'Cerrar vista previa',
    play: 'Reproducir',
    pause: 'Pausa',
    speed: 'Velocidad de reproducción',
    position: 'Posición en el vídeo',
    videoFiles: 'Vídeo',
  },
} satisfies Dictionary;
