import type { Dictionary } from '../../dictionary';

export default {
  success: {
    emailChangedDetailed:
      'E-Mail-Adresse erfolgreich geändert! Sie können sich jetzt mit Ihrer neuen E-Mail-Adresse anmelden.',
    profileUpdated: 'Profil erfolgreich aktualisiert',
    passwordChanged: 'Passwort erfolgreich geändert',
  },
} satisfies Dictionary;
