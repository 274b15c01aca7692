import type { Dictionary } from '../../dictionary';

export default {
  language: 'Wybierz język',
  common: {
    selectLanguage: 'Wybierz język',
    interfaceReady: 'Interfejs jest gotowy i działa.',
  },
} satisfies Dictionary;
