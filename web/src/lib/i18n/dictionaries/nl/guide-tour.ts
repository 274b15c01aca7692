import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Tip {current} van {total}',
    bntPrev: 'Vorige',
    bntNext: 'Volgende',
    bntStart: 'Aan de slag',
    bntRestart: 'Gids opnieuw starten',
  },
} satisfies Dictionary;
