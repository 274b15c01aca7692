import type { Dictionary } from '../../dictionary';

export default {
  language: 'Selecionar idioma',
  common: {
    selectLanguage: 'Selecionar idioma',
    interfaceReady: 'A interface está pronta e a funcionar.',
  },
} satisfies Dictionary;
