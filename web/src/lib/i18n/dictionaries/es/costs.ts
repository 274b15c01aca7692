import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Gastos',
    currency: 'Moneda',
    currencyHint:
      'Para los precios y gastos del diario. Cambiarla no convierte los importes ya introducidos.',
  },
} satisfies Dictionary;
