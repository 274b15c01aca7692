import type { Dictionary } from '../../dictionary';

export default {
  language: 'Vælg sprog',
  common: {
    selectLanguage: 'Vælg sprog',
    interfaceReady: 'Brugerfladen er klar og kører.',
  },
} satisfies Dictionary;
