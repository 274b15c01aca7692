import type { Dictionary } from '../../dictionary';

export default {
  success: {
    emailChangedDetailed: 'E-mailadressen er ændret! Du kan nu logge ind med din nye e-mail.',
    profileUpdated: 'Profilen er opdateret',
    passwordChanged: 'Adgangskoden er ændret',
  },
} satisfies Dictionary;
