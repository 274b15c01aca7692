import type { Dictionary } from '../../dictionary';

export default {
  admin: {
    title: 'Administrasjon',
    users: {
      search: 'Søk etter navn, brukernavn, e-post eller bruker-ID',
      searchButton: 'Søk',
      sort: 'Sorter etter',
      newest: 'Nyeste kontoer',
      lastLogin: 'Siste innlogging',
      refresh: 'Oppdater',
      apiUpdateRequired: 'Brukeradministrasjon krever den nyeste versjonen av Pelmora-API-et.',
      accessRequired: 'Administratortilgang kreves for å se brukere.',
      loadError: 'Kunne ikke laste brukerne. Prøv å oppdatere.',
      results: 'Viser {first}–{last} av {total} brukere',
      joined: 'Registrert',
      usage: 'Hester {horses} · Analyser {analyses}',
    },
    selectHorse: {
      title: 'Velg ukens hest',
      description: 'Velg en hest og en uke',
    },
    form: {
      horseId: 'Heste-ID (GUID)',
      weekStartDate: 'Ukens startdato (mandag)',
      notes: 'Notater (valgfritt)',
      notesPlaceholder: 'Legg til notater...',
    },
    requirements: {
      title: 'Krav',
      item1: 'Hesten må ha et profilbilde',
      item2: 'Eieren må ha et profilbilde',
      item3: 'Valget lagres som et øyeblikksbilde',
    },
    buttons: {
      reset: 'Tilbakestill',
      select: 'Velg hest',
      selecting: 'Velger...',
    },
    errors: {
      horseIdRequired: 'Heste-ID er påkrevd',
      invalidGuid: 'Ugyldig GUID-format',
      weekDateRequired: 'Ukens startdato er påkrevd',
      fixErrors: 'Rett feilene i skjemaet',
      failed: 'Kunne ikke velge hesten',
    },
    success: {
      selected: 'Hest valgt for uke {week}',
    },
  },
} satisfies Dictionary;
