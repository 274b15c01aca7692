import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Posten er tilføjet',
    entryUpdated: 'Posten er opdateret',
    horseUpdated: 'Hesten er opdateret',
    emailChangedDetailed: 'E-mailadressen er ændret! Du kan nu logge ind med din nye e-mail.',
    profileUpdated: 'Profilen er opdateret',
    passwordChanged: 'Adgangskoden er ændret',
    entryDeleted: 'Noten er slettet',
  },
} satisfies Dictionary;
