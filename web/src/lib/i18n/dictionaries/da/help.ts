import type { Dictionary } from '../../dictionary';

export default {
  help: {
    accountSettings: {
      title: 'Brugerprofil',
      description: 'Se eller rediger dine profiloplysninger',
      loadingUserInfo: 'Indlæser brugeroplysninger...',
      notSet: 'Ikke angivet',
      image: {
        title: 'Profilbillede',
      },
      basic: {
        title: 'Grundlæggende oplysninger',
        username: 'Brugernavn',
        firstName: 'Fornavn',
        lastName: 'Efternavn',
      },
      email: {
        title: 'E-mailadresse',
      },
      security: {
        title: 'Sikkerhed',
        password: 'Adgangskode',
        status: 'Kontostatus',
      },
      overview: {
        title: 'Kontooversigt',
      },
    },
  },
} satisfies Dictionary;
