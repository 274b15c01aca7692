import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Oppføringen ble lagt til',
    entryUpdated: 'Oppføringen ble oppdatert',
    horseUpdated: 'Hesten ble oppdatert',
    emailChangedDetailed: 'E-postadressen er endret! Du kan nå logge inn med den nye e-posten.',
    profileUpdated: 'Profilen er oppdatert',
    passwordChanged: 'Passordet er endret',
    entryDeleted: 'Notatet er slettet',
  },
} satisfies Dictionary;
