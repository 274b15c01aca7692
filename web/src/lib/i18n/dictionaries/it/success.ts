import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Voce aggiunta con successo',
    entryUpdated: 'Voce aggiornata con successo',
    horseUpdated: 'Cavallo aggiornato con successo',
    emailChangedDetailed: 'Indirizzo e-mail modificato! Ora puoi accedere con la nuova e-mail.',
    profileUpdated: 'Profilo aggiornato',
    passwordChanged: 'Password modificata',
    entryDeleted: 'Voce eliminata',
  },
} satisfies Dictionary;
