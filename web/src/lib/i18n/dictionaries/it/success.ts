import type { Dictionary } from '../../dictionary';

export default {
  success: {
    emailChangedDetailed: 'Indirizzo e-mail modificato! Ora puoi accedere con la nuova e-mail.',
    profileUpdated: 'Profilo aggiornato',
    passwordChanged: 'Password modificata',
  },
} satisfies Dictionary;
