import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Wpis dodany pomyślnie',
    entryUpdated: 'Wpis zaktualizowany pomyślnie',
    horseUpdated: 'Koń zaktualizowany pomyślnie',
    emailChangedDetailed: 'Adres e-mail został zmieniony! Możesz teraz logować się nowym adresem.',
    profileUpdated: 'Profil został zaktualizowany',
    passwordChanged: 'Hasło zostało zmienione',
    entryDeleted: 'Wpis usunięty',
  },
} satisfies Dictionary;
