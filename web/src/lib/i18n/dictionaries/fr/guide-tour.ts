import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Conseil {current} sur {total}',
    bntPrev: 'Précédent',
    bntNext: 'Suivant',
    bntStart: 'Commencer',
    bntRestart: 'Recommencer le guide',
  },
} satisfies Dictionary;
