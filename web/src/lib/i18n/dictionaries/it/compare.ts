import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Seleziona almeno 2 analisi della stessa andatura per confrontarle',
    selectTwo: 'Seleziona almeno 2 analisi dello stesso cavallo e della stessa andatura per confrontarle',
    only: 'soltanto',
    cancelCompare: 'Annulla',
    compareMode: 'Confronta',
    compareSelected: 'Confronta ({count})',
    advancedView: 'Vista avanzata',
  },
} satisfies Dictionary;
