import type { Dictionary } from '../../dictionary';

export default {
  videoPlayer: {
    bodyPoints: 'Kroppspunkter',
    trailNone: 'Ingen spor',
    trailGround: 'Spor festet til bakken',
    trailHorse: 'Spor i forhold til hesten',
    videoVisibility: 'Videoens synlighet',
    download: 'Last ned videoen',
    preparingDownload: 'Klargjør videoen…',
    downloadReady: 'Videoen er klar',
    downloadFailed: 'Videoen kunne ikke klargjøres. Prøv igjen.',
    savedWithoutPoints:
      'Videoen er lagret uten punktene: de kunne ikke tegnes inn i den på denne datamaskinen.',
    fullscreen: 'Fullskjerm',
    exitFullscreen: 'Avslutt fullskjerm',
    closePreview: 'Lukk forhåndsvisningen',
    play: 'Spill av',
    pause: 'Pause',
    speed: 'Avspillingshastighet',
    position: 'Posisjon i videoen',
    videoFiles: 'Video',
  },
} satisfies Dictionary;
