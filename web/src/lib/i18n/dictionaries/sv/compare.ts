import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Välj minst 2 analyser av samma gångart för att jämföra',
    selectTwo: 'Välj minst 2 analyser av samma häst och gångart för att jämföra',
    only: 'endast',
    cancelCompare: 'Avbryt',
    compareMode: 'Jämför',
    compareSelected: 'Jämför ({count})',
    advancedView: 'Avancerad vy',
  },
} satisfies Dictionary;
