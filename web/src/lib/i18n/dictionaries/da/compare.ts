import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Vælg mindst 2 analyser af samme gangart for at sammenligne',
    selectTwo: 'Vælg mindst 2 analyser af samme hest og gangart for at sammenligne',
    only: 'kun',
    cancelCompare: 'Annuller',
    compareMode: 'Sammenlign',
    compareSelected: 'Sammenlign ({count})',
    advancedView: 'Avanceret visning',
  },
} satisfies Dictionary;
