import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Ausgaben',
    currency: 'Währung',
    currencyHint:
      'Für Preise und Ausgaben im Tagebuch. Eine Änderung rechnet bereits eingegebene Beträge nicht um.',
  },
} satisfies Dictionary;
