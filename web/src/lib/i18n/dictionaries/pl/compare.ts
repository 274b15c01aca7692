import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Wybierz co najmniej 2 analizy tego samego chodu, aby je porównać',
    selectTwo: 'Wybierz co najmniej 2 analizy tego samego konia i chodu, aby je porównać',
    only: 'tylko',
    cancelCompare: 'Anuluj',
    compareMode: 'Porównaj',
    compareSelected: 'Porównaj ({count})',
    advancedView: 'Widok zaawansowany',
  },
} satisfies Dictionary;
