import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Uitgaven',
    currency: 'Valuta',
    currencyHint: 'Voor prijzen en uitgaven in het dagboek. Wijzigen rekent al ingevoerde bedragen niet om.',
  },
} satisfies Dictionary;
