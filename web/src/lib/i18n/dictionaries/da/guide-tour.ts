import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Tip {current} af {total}',
    bntPrev: 'Forrige',
    bntNext: 'Næste',
    bntStart: 'Kom i gang',
    bntRestart: 'Start guiden forfra',
  },
} satisfies Dictionary;
