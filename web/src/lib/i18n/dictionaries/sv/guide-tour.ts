import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Tips {current} av {total}',
    bntPrev: 'Föregående',
    bntNext: 'Nästa',
    bntStart: 'Kom igång',
    bntRestart: 'Starta om guiden',
  },
} satisfies Dictionary;
