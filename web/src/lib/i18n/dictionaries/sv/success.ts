import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Posten har lagts till',
    entryUpdated: 'Posten har uppdaterats',
    horseUpdated: 'Hästen har uppdaterats',
    emailChangedDetailed: 'E-postadressen har ändrats! Du kan nu logga in med din nya e-post.',
    profileUpdated: 'Profilen har uppdaterats',
    passwordChanged: 'Lösenordet har ändrats',
    entryDeleted: 'Anteckningen är borttagen',
  },
} satisfies Dictionary;
