import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Tip {current} of {total}',
    bntPrev: 'Previous',
    bntNext: 'Next',
    bntStart: 'Get started',
    bntRestart: 'Restart Guide',
  },
} satisfies Dictionary;
