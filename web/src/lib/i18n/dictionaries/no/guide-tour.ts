import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Tips {current} av {total}',
    bntPrev: 'Forrige',
    bntNext: 'Neste',
    bntStart: 'Kom i gang',
    bntRestart: 'Start veiledningen på nytt',
  },
} satisfies Dictionary;
