import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Despesas',
    currency: 'Moeda',
    currencyHint: 'Para preços e despesas do diário. Alterá-la não converte os valores já introduzidos.',
  },
} satisfies Dictionary;
