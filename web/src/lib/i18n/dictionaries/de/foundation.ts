import type { Dictionary } from '../../dictionary';

export default {
  language: 'Sprache auswählen',
  common: {
    selectLanguage: 'Sprache auswählen',
    interfaceReady: 'Die Oberfläche ist bereit und läuft.',
  },
} satisfies Dictionary;
