import type { Dictionary } from '../../dictionary';

export default {
  help: {
    accountSettings: {
      title: 'Profilo utente',
      description: 'Visualizza o modifica le informazioni del profilo',
      loadingUserInfo: 'Caricamento delle informazioni utente...',
      notSet: 'Non impostato',
      image: {
        title: 'Immagine del profilo',
      },
      basic: {
        title: 'Informazioni di base',
        username: 'Nome utente',
        firstName: 'Nome',
        lastName: 'Cognome',
      },
      email: {
        title: 'Indirizzo e-mail',
      },
      security: {
        title: 'Sicurezza',
        password: 'Password',
        status: "Stato dell'account",
      },
      overview: {
        title: "Riepilogo dell'account",
      },
    },
  },
} satisfies Dictionary;
