import type { Dictionary } from '../../dictionary';

export default {
  videoPlayer: {
    bodyPoints: 'Kropspunkter',
    trailNone: 'Intet spor',
    trailGround: 'Spor fastgjort til jorden',
    trailHorse: 'Spor i forhold til hesten',
    videoVisibility: 'Videoens synlighed',
    download: 'Download videoen',
    preparingDownload: 'Klargør videoen…',
    downloadReady: 'Videoen er klar',
    downloadFailed: 'Videoen kunne ikke klargøres. Prøv igen.',
    savedWithoutPoints: 'Videoen er gemt uden punkterne: de kunne ikke tegnes ind i den på denne computer.',
    fullscreen: 'Fuld skærm',
    exitFullscreen: 'Afslut fuld skærm',
    closePreview: 'Luk forhåndsvisningen',
    play: 'Afspil',
    pause: 'Pause',
    speed: 'Afspilningshastighed',
    position: 'Position i videoen',
    videoFiles: 'Video',
  },
} satisfies Dictionary;
