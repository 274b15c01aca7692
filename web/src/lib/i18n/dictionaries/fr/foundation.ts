import type { Dictionary } from '../../dictionary';

export default {
  language: 'Choisir la langue',
  common: {
    selectLanguage: 'Choisir la langue',
    interfaceReady: "L'interface est prête et fonctionne.",
  },
} satisfies Dictionary;
