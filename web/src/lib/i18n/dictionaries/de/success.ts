import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Eintrag erfolgreich hinzugefügt',
    entryUpdated: 'Eintrag erfolgreich aktualisiert',
    horseUpdated: 'Pferd erfolgreich aktualisiert',
    emailChangedDetailed:
      'E-Mail-Adresse erfolgreich geändert! Sie können sich jetzt mit Ihrer neuen E-Mail-Adresse anmelden.',
    profileUpdated: 'Profil erfolgreich aktualisiert',
    passwordChanged: 'Passwort erfolgreich geändert',
    entryDeleted: 'Eintrag gelöscht',
  },
} satisfies Dictionary;
