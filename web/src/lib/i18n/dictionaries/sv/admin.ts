import type { Dictionary } from '../../dictionary';

export default {
  admin: {
    title: 'Administration',
    users: {
      search: 'Sök på namn, användarnamn, e-post eller användar-ID',
      searchButton: 'Sök',
      sort: 'Sortera efter',
      newest: 'Nyaste konton',
      lastLogin: 'Senaste inloggning',
      refresh: 'Uppdatera',
      apiUpdateRequired: 'Användarhantering kräver den senaste versionen av Pelmoras API.',
      accessRequired: 'Administratörsbehörighet krävs för att visa användare.',
      loadError: 'Det gick inte att läsa in användarna. Försök att uppdatera.',
      results: 'Visar {first}–{last} av {total} användare',
      joined: 'Gick med',
      usage: 'Hästar {horses} · Analyser {analyses}',
    },
    selectHorse: {
      title: 'Välj veckans häst',
      description: 'Välj en häst och en vecka',
    },
    form: {
      horseId: 'Häst-ID (GUID)',
      weekStartDate: 'Veckans startdatum (måndag)',
      notes: 'Anteckningar (valfritt)',
      notesPlaceholder: 'Lägg till anteckningar...',
    },
    requirements: {
      title: 'Krav',
      item1: 'Hästen måste ha en profilbild',
      item2: 'Ägaren måste ha en profilbild',
      item3: 'Valet sparas som en ögonblicksbild',
    },
    buttons: {
      reset: 'Återställ',
      select: 'Välj häst',
      selecting: 'Väljer...',
    },
    errors: {
      horseIdRequired: 'Häst-ID krävs',
      invalidGuid: 'Ogiltigt GUID-format',
      weekDateRequired: 'Veckans startdatum krävs',
      fixErrors: 'Rätta felen i formuläret',
      failed: 'Det gick inte att välja hästen',
    },
    success: {
      selected: 'Häst vald för vecka {week}',
    },
  },
} satisfies Dictionary;
