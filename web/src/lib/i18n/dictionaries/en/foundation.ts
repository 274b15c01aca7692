import type { Dictionary } from '../../dictionary';

export default {
  language: 'Select Language',
  common: {
    selectLanguage: 'Select language',
    interfaceReady: 'The interface is up and running.',
  },
} satisfies Dictionary;
