import type { Dictionary } from '../../dictionary';

export default {
  help: {
    accountSettings: {
      title: 'Gebruikersprofiel',
      description: 'Bekijk of bewerk je profielgegevens',
      loadingUserInfo: 'Gebruikersgegevens laden...',
      notSet: 'Niet ingesteld',
      image: {
        title: 'Profielfoto',
      },
      basic: {
        title: 'Basisgegevens',
        username: 'Gebruikersnaam',
        firstName: 'Voornaam',
        lastName: 'Achternaam',
      },
      email: {
        title: 'E-mailadres',
      },
      security: {
        title: 'Beveiliging',
        password: 'Wachtwoord',
        status: 'Accountstatus',
      },
      overview: {
        title: 'Accountoverzicht',
      },
    },
  },
} satisfies Dictionary;
