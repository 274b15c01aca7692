import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Eintrag erfolgreich hinzugefügt',
    entryUpdated: 'Eintrag erfolgreich aktualisiert',
    horseUpdated: 'Pferd erfolgreich aktualisiert',
  },
} satisfies Dictionary;
