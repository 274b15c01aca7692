import type { Dictionary } from '../../dictionary';

export default {
  language: 'Seleccionar idioma',
} satisfies Dictionary;
