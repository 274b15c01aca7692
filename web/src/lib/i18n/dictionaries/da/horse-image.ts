import type { Dictionary } from '../../dictionary';

export default {
  horseImage: {
    edit: 'Skift billede',
    save: 'Gem billede',
    remove: 'Slet billede',
    loading: 'Indlæser billede',
  },
} satisfies Dictionary;
