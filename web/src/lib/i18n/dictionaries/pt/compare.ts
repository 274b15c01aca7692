import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Selecione pelo menos 2 análises do mesmo andamento para comparar',
    selectTwo: 'Selecione pelo menos 2 análises do mesmo cavalo e andamento para comparar',
    only: 'apenas',
    cancelCompare: 'Cancelar',
    compareMode: 'Comparar',
    compareSelected: 'Comparar ({count})',
    advancedView: 'Vista avançada',
  },
} satisfies Dictionary;
