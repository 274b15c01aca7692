import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Sélectionnez au moins 2 analyses de la même allure pour comparer',
    selectTwo: 'Sélectionnez au moins 2 analyses du même cheval et de la même allure pour comparer',
    only: 'uniquement',
    cancelCompare: 'Annuler',
    compareMode: 'Comparer',
    compareSelected: 'Comparer ({count})',
    advancedView: 'Vue avancée',
  },
} satisfies Dictionary;
