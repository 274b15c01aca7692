import type { Dictionary } from '../../dictionary';

export default {
  admin: {
    title: 'Administration',
    users: {
      search: 'Søg efter navn, brugernavn, e-mail eller bruger-id',
      searchButton: 'Søg',
      sort: 'Sorter efter',
      newest: 'Nyeste konti',
      lastLogin: 'Seneste login',
      refresh: 'Opdater',
      apiUpdateRequired: 'Brugeradministration kræver den nyeste udgave af Pelmora-API’et.',
      accessRequired: 'Administratoradgang er påkrævet for at se brugere.',
      loadError: 'Brugerne kunne ikke indlæses. Prøv at opdatere.',
      results: 'Viser {first}–{last} af {total} brugere',
      joined: 'Oprettet',
      usage: 'Heste {horses} · Analyser {analyses}',
    },
    selectHorse: {
      title: 'Vælg ugens hest',
      description: 'Vælg en hest og en uge',
    },
    form: {
      horseId: 'Heste-id (GUID)',
      weekStartDate: 'Ugens startdato (mandag)',
      notes: 'Noter (valgfrit)',
      notesPlaceholder: 'Tilføj noter...',
    },
    requirements: {
      title: 'Krav',
      item1: 'Hesten skal have et profilbillede',
      item2: 'Ejeren skal have et profilbillede',
      item3: 'Valget gemmes som et øjebliksbillede',
    },
    buttons: {
      reset: 'Nulstil',
      select: 'Vælg hest',
      selecting: 'Vælger...',
    },
    errors: {
      horseIdRequired: 'Heste-id er påkrævet',
      invalidGuid: 'Ugyldigt GUID-format',
      weekDateRequired: 'Ugens startdato er påkrævet',
      fixErrors: 'Ret fejlene i formularen',
      failed: 'Hesten kunne ikke vælges',
    },
    success: {
      selected: 'Hest valgt for uge {week}',
    },
  },
} satisfies Dictionary;
