import type { Dictionary } from '../../dictionary';

export default {
  admin: {
    title: 'Administracja',
    users: {
      search: 'Szukaj po imieniu, nazwie użytkownika, e-mailu lub ID',
      searchButton: 'Szukaj',
      sort: 'Sortuj według',
      newest: 'Najnowsze konta',
      lastLogin: 'Ostatnie logowanie',
      refresh: 'Odśwież',
      apiUpdateRequired: 'Zarządzanie użytkownikami wymaga najnowszej wersji API Pelmora.',
      accessRequired: 'Do przeglądania użytkowników potrzebny jest dostęp administratora.',
      loadError: 'Nie udało się wczytać użytkowników. Spróbuj odświeżyć.',
      results: 'Wyświetlanie {first}–{last} z {total} użytkowników',
      joined: 'Dołączył',
      usage: 'Konie {horses} · Analizy {analyses}',
    },
    selectHorse: {
      title: 'Wybierz konia tygodnia',
      description: 'Wybierz konia i tydzień',
    },
    form: {
      horseId: 'ID konia (GUID)',
      weekStartDate: 'Początek tygodnia (poniedziałek)',
      notes: 'Notatki (opcjonalnie)',
      notesPlaceholder: 'Dodaj notatki...',
    },
    requirements: {
      title: 'Wymagania',
      item1: 'Koń musi mieć zdjęcie profilowe',
      item2: 'Właściciel musi mieć zdjęcie profilowe',
      item3: 'Wybór jest zapisywany jako migawka',
    },
    buttons: {
      reset: 'Wyczyść',
      select: 'Wybierz konia',
      selecting: 'Wybieranie...',
    },
    errors: {
      horseIdRequired: 'ID konia jest wymagane',
      invalidGuid: 'Nieprawidłowy format GUID',
      weekDateRequired: 'Początek tygodnia jest wymagany',
      fixErrors: 'Popraw błędy w formularzu',
      failed: 'Nie udało się wybrać konia',
    },
    success: {
      selected: 'Wybrano konia na tydzień {week}',
    },
  },
} satisfies Dictionary;
