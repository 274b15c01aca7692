import type { Dictionary } from '../../dictionary';

export default {
  horseImage: {
    edit: 'Bytt bilde',
    save: 'Lagre bilde',
    remove: 'Slett bilde',
    loading: 'Laster inn bilde',
  },
} satisfies Dictionary;
