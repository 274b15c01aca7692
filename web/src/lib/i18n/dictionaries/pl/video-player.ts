import type { Dictionary } from '../../dictionary';

export default {
  videoPlayer: {
    bodyPoints: 'Punkty ciała',
    trailNone: 'Bez śladu',
    trailGround: 'Ślad przytwierdzony do podłoża',
    trailHorse: 'Ślad względem konia',
    videoVisibility: 'Widoczność wideo',
    download: 'Pobierz wideo',
    preparingDownload: 'Przygotowywanie wideo…',
    downloadReady: 'Wideo gotowe',
    downloadFailed: 'Nie udało się przygotować wideo. Spróbuj ponownie.',
    savedWithoutPoints: 'Wideo zapisano bez punktów: na tym komputerze nie udało się ich wrysować w wideo.',
    fullscreen: 'Pełny ekran',
    exitFullscreen: 'Zamknij pełny ekran',
    closePreview: 'Zamknij podgląd',
    play: 'Odtwórz',
    pause: 'Wstrzymaj',
    speed: 'Prędkość odtwarzania',
    position: 'Pozycja w wideo',
    videoFiles: 'Wideo',
  },
} satisfies Dictionary;
