import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Tipp {current} von {total}',
    bntPrev: 'Zurück',
    bntNext: 'Weiter',
    bntStart: "Los geht's",
    bntRestart: 'Anleitung neu starten',
  },
} satisfies Dictionary;
