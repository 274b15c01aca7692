import type { Dictionary } from '../../dictionary';

export default {
  language: 'Vælg sprog',
} satisfies Dictionary;
