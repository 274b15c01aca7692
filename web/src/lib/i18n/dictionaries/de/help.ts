import type { Dictionary } from '../../dictionary';

export default {
  help: {
    accountSettings: {
      title: 'Benutzerprofil',
      description: 'Profilinformationen ansehen oder bearbeiten',
      loadingUserInfo: 'Benutzerinformationen werden geladen...',
      notSet: 'Nicht festgelegt',
      image: {
        title: 'Profilbild',
      },
      basic: {
        title: 'Grundinformationen',
        username: 'Benutzername',
        firstName: 'Vorname',
        lastName: 'Nachname',
      },
      email: {
        title: 'E-Mail-Adresse',
      },
      security: {
        title: 'Sicherheit',
        password: 'Passwort',
        status: 'Kontostatus',
      },
      overview: {
        title: 'Kontoübersicht',
      },
    },
  },
} satisfies Dictionary;
