import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Item succesvol toegevoegd',
    entryUpdated: 'Item succesvol bijgewerkt',
    horseUpdated: 'Paard succesvol bijgewerkt',
    emailChangedDetailed: 'E-mailadres gewijzigd! Je kunt nu inloggen met je nieuwe e-mailadres.',
    profileUpdated: 'Profiel bijgewerkt',
    passwordChanged: 'Wachtwoord gewijzigd',
    entryDeleted: 'Notitie verwijderd',
  },
} satisfies Dictionary;
