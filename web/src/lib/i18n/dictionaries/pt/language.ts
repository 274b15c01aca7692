import type { Dictionary } from '../../dictionary';

export default {
  language: 'Selecionar idioma',
} satisfies Dictionary;
