// Every area file of this language, merged into one dictionary.

import { mergeAreas, type Dictionary } from '../../dictionary';

export default mergeAreas(
  import.meta.glob<Dictionary>(['./*.ts', '!./index.ts'], { eager: true, import: 'default' }),
);
