import type { Dictionary } from '../../dictionary';

export default {
  videoPlayer: {
    bodyPoints: 'Body points',
    trailNone: 'No trail',
    trailGround: 'Trail fixed to the ground',
    trailHorse: 'Trail relative to the horse',
    videoVisibility: 'Video visibility',
    download: 'Download video',
    preparingDownload: 'Preparing the video…',
    downloadReady: 'Video ready',
    downloadFailed: 'The video could not be prepared. Try again.',
    savedWithoutPoints: 'Video saved without the points: they could not be drawn into it on this computer.',
    fullscreen: 'Fullscreen',
    exitFullscreen: 'Exit fullscreen',
    closePreview: 'Close preview',
    play: 'Play',
    pause: 'Pause',
    speed: 'Playback speed',
    position: 'Video position',
    videoFiles: 'Video',
  },
} satisfies Dictionary;
