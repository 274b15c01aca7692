import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Select at least 2 analyses of the same gait to compare',
    selectTwo: 'Select at least 2 analyses of the same horse and gait to compare',
    only: 'only',
    cancelCompare: 'Cancel',
    compareMode: 'Compare',
    compareSelected: 'Compare ({count})',
    advancedView: 'Advanced view',
  },
} satisfies Dictionary;
