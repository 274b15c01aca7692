import type { Dictionary } from '../../dictionary';

export default {
  language: 'Velg språk',
  common: {
    selectLanguage: 'Velg språk',
    interfaceReady: 'Grensesnittet er klart og kjører.',
  },
} satisfies Dictionary;
