import type { Dictionary } from '../../dictionary';

export default {
  language: 'Seleccionar idioma',
  common: {
    selectLanguage: 'Seleccionar idioma',
    interfaceReady: 'La interfaz está lista y en marcha.',
  },
} satisfies Dictionary;
