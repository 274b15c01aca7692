// The badges page stays in English in every language: the English texts are shown.

import type { Dictionary } from '../../dictionary';

export default {} satisfies Dictionary;
