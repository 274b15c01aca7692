import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Wskazówka {current} z {total}',
    bntPrev: 'Wstecz',
    bntNext: 'Dalej',
    bntStart: 'Zaczynamy',
    bntRestart: 'Uruchom przewodnik od nowa',
  },
} satisfies Dictionary;
