import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Spese',
    currency: 'Valuta',
    currencyHint: 'Per i prezzi e le spese del diario. Cambiarla non converte gli importi già inseriti.',
  },
} satisfies Dictionary;
