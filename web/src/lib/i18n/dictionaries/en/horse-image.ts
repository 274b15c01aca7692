import type { Dictionary } from '../../dictionary';

export default {
  horseImage: {
    edit: 'Change photo',
    save: 'Save photo',
    remove: 'Delete photo',
    loading: 'Loading photo',
  },
} satisfies Dictionary;
