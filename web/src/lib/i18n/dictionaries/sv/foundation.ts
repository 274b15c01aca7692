import type { Dictionary } from '../../dictionary';

export default {
  language: 'Välj språk',
  common: {
    selectLanguage: 'Välj språk',
    interfaceReady: 'Gränssnittet är igång.',
  },
} satisfies Dictionary;
