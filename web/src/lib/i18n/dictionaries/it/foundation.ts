import type { Dictionary } from '../../dictionary';

export default {
  language: 'Seleziona lingua',
  common: {
    selectLanguage: 'Seleziona la lingua',
    interfaceReady: "L'interfaccia è pronta e funzionante.",
  },
} satisfies Dictionary;
