import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Wähle mindestens 2 Analysen derselben Gangart zum Vergleichen',
    selectTwo: 'Wähle mindestens 2 Analysen desselben Pferdes und derselben Gangart zum Vergleichen',
    only: 'nur',
    cancelCompare: 'Abbrechen',
    compareMode: 'Vergleichen',
    compareSelected: 'Vergleichen ({count})',
    advancedView: 'Erweiterte Ansicht',
  },
} satisfies Dictionary;
