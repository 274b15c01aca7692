import type { Dictionary } from '../../dictionary';

export default {
  language: 'Taal selecteren',
  common: {
    selectLanguage: 'Taal selecteren',
    interfaceReady: 'De interface is klaar voor gebruik.',
  },
} satisfies Dictionary;
