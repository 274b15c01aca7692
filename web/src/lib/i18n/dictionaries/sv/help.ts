import type { Dictionary } from '../../dictionary';

export default {
  help: {
    accountSettings: {
      title: 'Användarprofil',
      description: 'Visa eller redigera din profilinformation',
      loadingUserInfo: 'Läser in användarinformation...',
      notSet: 'Inte angivet',
      image: {
        title: 'Profilbild',
      },
      basic: {
        title: 'Grundläggande information',
        username: 'Användarnamn',
        firstName: 'Förnamn',
        lastName: 'Efternamn',
      },
      email: {
        title: 'E-postadress',
      },
      security: {
        title: 'Säkerhet',
        password: 'Lösenord',
        status: 'Kontostatus',
      },
      overview: {
        title: 'Kontoöversikt',
      },
    },
  },
} satisfies Dictionary;
