import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Velg minst 2 analyser av samme gangart for å sammenligne',
    selectTwo: 'Velg minst 2 analyser av samme hest og gangart for å sammenligne',
    only: 'kun',
    cancelCompare: 'Avbryt',
    compareMode: 'Sammenlign',
    compareSelected: 'Sammenlign ({count})',
    advancedView: 'Avansert visning',
  },
} satisfies Dictionary;
