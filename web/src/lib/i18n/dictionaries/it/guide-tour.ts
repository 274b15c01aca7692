import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Consiglio {current} di {total}',
    bntPrev: 'Indietro',
    bntNext: 'Avanti',
    bntStart: 'Inizia',
    bntRestart: 'Ricomincia la guida',
  },
} satisfies Dictionary;
