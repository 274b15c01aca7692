import type { Dictionary } from '../../dictionary';

export default {
  videoPlayer: {
    bodyPoints: 'Kroppspunkter',
    trailNone: 'Inget spår',
    trailGround: 'Spår fäst vid marken',
    trailHorse: 'Spår i förhållande till hästen',
    videoVisibility: 'Videons synlighet',
    download: 'Ladda ned videon',
    preparingDownload: 'Förbereder videon…',
    downloadReady: 'Videon är klar',
    downloadFailed: 'Det gick inte att förbereda videon. Försök igen.',
    savedWithoutPoints: 'Videon sparades utan punkterna: de kunde inte ritas in i den på den här datorn.',
    fullscreen: 'Helskärm',
    exitFullscreen: 'Avsluta helskärm',
    closePreview: 'Stäng förhandsvisningen',
    play: 'Spela upp',
    pause: 'Pausa',
    speed: 'Uppspelningshastighet',
    position: 'Position i videon',
    videoFiles: 'Video',
  },
} satisfies Dictionary;
