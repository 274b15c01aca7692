import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Dica {current} de {total}',
    bntPrev: 'Anterior',
    bntNext: 'Seguinte',
    bntStart: 'Começar',
    bntRestart: 'Reiniciar o guia',
  },
} satisfies Dictionary;
