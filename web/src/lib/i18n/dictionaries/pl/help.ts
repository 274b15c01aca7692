import type { Dictionary } from '../../dictionary';

export default {
  help: {
    accountSettings: {
      title: 'Profil użytkownika',
      description: 'Wyświetl lub edytuj informacje w swoim profilu',
      loadingUserInfo: 'Wczytywanie informacji o użytkowniku...',
      notSet: 'Nie ustawiono',
      image: {
        title: 'Zdjęcie profilowe',
      },
      basic: {
        title: 'Podstawowe informacje',
        username: 'Nazwa użytkownika',
        firstName: 'Imię',
        lastName: 'Nazwisko',
      },
      email: {
        title: 'Adres e-mail',
      },
      security: {
        title: 'Bezpieczeństwo',
        password: 'Hasło',
        status: 'Status konta',
      },
      overview: {
        title: 'Przegląd konta',
      },
    },
  },
} satisfies Dictionary;
