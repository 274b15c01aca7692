import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Consejo {current} de {total}',
    bntPrev: 'Anterior',
    bntNext: 'Siguiente',
    bntStart: 'Empezar',
    bntRestart: 'Reiniciar la guía',
  },
} satisfies Dictionary;
