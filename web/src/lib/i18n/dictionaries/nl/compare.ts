import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Kies minstens 2 analyses van dezelfde gang om te vergelijken',
    selectTwo: 'Kies minstens 2 analyses van hetzelfde paard en dezelfde gang om te vergelijken',
    only: 'alleen',
    cancelCompare: 'Annuleren',
    compareMode: 'Vergelijken',
    compareSelected: 'Vergelijken ({count})',
    advancedView: 'Geavanceerde weergave',
  },
} satisfies Dictionary;
