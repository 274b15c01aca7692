import type { Dictionary } from '../../dictionary';

export default {
  success: {
    emailChangedDetailed: 'Adres e-mail został zmieniony! Możesz teraz logować się nowym adresem.',
    profileUpdated: 'Profil został zaktualizowany',
    passwordChanged: 'Hasło zostało zmienione',
  },
} satisfies Dictionary;
