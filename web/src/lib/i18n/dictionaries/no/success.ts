import type { Dictionary } from '../../dictionary';

export default {
  success: {
    emailChangedDetailed: 'E-postadressen er endret! Du kan nå logge inn med den nye e-posten.',
    profileUpdated: 'Profilen er oppdatert',
    passwordChanged: 'Passordet er endret',
  },
} satisfies Dictionary;
