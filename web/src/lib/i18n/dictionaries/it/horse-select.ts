// The staff search of the horse picker stays in English in every language: the English texts are shown.

import type { Dictionary } from '../../dictionary';

export default {} satisfies Dictionary;
