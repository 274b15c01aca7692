import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Nie wczytano danych konia',
    videoEditorLoadFailed: 'Nie udało się wczytać edytora wideo',
    videoSaveFailed: 'Nie udało się zapisać przetworzonego wideo',
    generic: 'Wystąpił błąd',
    saveFailed: 'Nie udało się zapisać wpisu',
    usernameRequired: 'Nazwa użytkownika jest wymagana',
    usernameLength: 'Nazwa użytkownika może mieć najwyżej 50 znaków',
    firstNameLength: 'Imię może mieć najwyżej 100 znaków',
    lastNameLength: 'Nazwisko może mieć najwyżej 100 znaków',
    usernameTaken: 'Nazwa użytkownika jest już zajęta lub nieprawidłowa',
    invalidRequest: 'Nieprawidłowe żądanie. Sprawdź wprowadzone dane.',
    unauthorized: 'Brak uprawnień',
    updateFailed: 'Nie udało się zaktualizować informacji o użytkowniku. Spróbuj ponownie.',
    fileUpload: 'Nie udało się odczytać obrazu. Wybierz inny plik.',
    required: 'jest wymagane',
    forbidden: 'Nie masz uprawnień do tej czynności.',
    notFound: 'Już nie istniał.',
    deleteFailed: 'Nie udało się usunąć wpisu. Spróbuj ponownie.',
  },
} satisfies Dictionary;
