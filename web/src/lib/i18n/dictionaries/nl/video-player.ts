import type { Dictionary } from '../../dictionary';

export default {
  videoPlayer: {
    bodyPoints: 'Lichaamspunten',
    trailNone: 'Geen spoor',
    trailGround: 'Spoor vast aan de grond',
    trailHorse: 'Spoor ten opzichte van het paard',
    videoVisibility: 'Zichtbaarheid van de video',
    download: 'Video downloaden',
    preparingDownload: 'Video wordt voorbereid…',
    downloadReady: 'Video klaar',
    downloadFailed: 'De video kon niet worden voorbereid. Probeer het opnieuw.',
    savedWithoutPoints:
      'Video opgeslagen zonder de punten: ze konden op deze computer niet in de video worden getekend.',
    fullscreen: 'Volledig scherm',
    exitFullscreen: 'Volledig scherm sluiten',
    closePreview: 'Voorbeeld sluiten',
    play: 'Afspelen',
    pause: 'Pauzeren',
    speed: 'Afspeelsnelheid',
    position: 'Positie in de video',
    videoFiles: 'Video',
  },
} satisfies Dictionary;
