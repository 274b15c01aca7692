import type { Dictionary } from '../../dictionary';

export default {
  success: {
    emailChangedDetailed: 'E-mailadres gewijzigd! Je kunt nu inloggen met je nieuwe e-mailadres.',
    profileUpdated: 'Profiel bijgewerkt',
    passwordChanged: 'Wachtwoord gewijzigd',
  },
} satisfies Dictionary;
