import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Selecciona al menos 2 análisis del mismo aire para comparar',
    selectTwo: 'Selecciona al menos 2 análisis del mismo caballo y aire para comparar',
    only: 'solamente',
    cancelCompare: 'Cancelar',
    compareMode: 'Comparar',
    compareSelected: 'Comparar ({count})',
    advancedView: 'Vista avanzada',
  },
} satisfies Dictionary;
