// The staff search of the horse picker stays in English in every language.

import type { Dictionary } from '../../dictionary';

export default {
  horseSelect: {
    searchAllHint: "Staff: type 2 or more letters to search every user's horses (name, owner or email).",
    otherUsers: "Other users' horses",
  },
} satisfies Dictionary;
