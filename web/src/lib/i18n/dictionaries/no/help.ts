import type { Dictionary } from '../../dictionary';

export default {
  help: {
    accountSettings: {
      title: 'Brukerprofil',
      description: 'Se eller rediger profilinformasjonen din',
      loadingUserInfo: 'Laster brukerinformasjon...',
      notSet: 'Ikke angitt',
      image: {
        title: 'Profilbilde',
      },
      basic: {
        title: 'Grunnleggende informasjon',
        username: 'Brukernavn',
        firstName: 'Fornavn',
        lastName: 'Etternavn',
      },
      email: {
        title: 'E-postadresse',
      },
      security: {
        title: 'Sikkerhet',
        password: 'Passord',
        status: 'Kontostatus',
      },
      overview: {
        title: 'Kontooversikt',
      },
    },
  },
} satisfies Dictionary;
