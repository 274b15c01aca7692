import type { Dictionary } from '../../dictionary';

export default {
  admin: {
    title: 'Beheer',
    users: {
      search: 'Zoeken op naam, gebruikersnaam, e-mail of gebruikers-ID',
      searchButton: 'Zoeken',
      sort: 'Sorteren op',
      newest: 'Nieuwste accounts',
      lastLogin: 'Laatst ingelogd',
      refresh: 'Vernieuwen',
      apiUpdateRequired: 'Gebruikersbeheer vereist de nieuwste versie van de Pelmora-API.',
      accessRequired: 'Beheerderstoegang is vereist om gebruikers te bekijken.',
      loadError: 'Gebruikers konden niet worden geladen. Probeer te vernieuwen.',
      results: '{first}–{last} van {total} gebruikers',
      joined: 'Lid sinds',
      usage: 'Paarden {horses} · Analyses {analyses}',
    },
    selectHorse: {
      title: 'Paard van de week kiezen',
      description: 'Kies een paard en een week',
    },
    form: {
      horseId: 'Paard-ID (GUID)',
      weekStartDate: 'Begin van de week (maandag)',
      notes: 'Notities (optioneel)',
      notesPlaceholder: 'Notities toevoegen...',
    },
    requirements: {
      title: 'Voorwaarden',
      item1: 'Het paard moet een profielfoto hebben',
      item2: 'De eigenaar moet een profielfoto hebben',
      item3: 'De keuze wordt als momentopname opgeslagen',
    },
    buttons: {
      reset: 'Herstellen',
      select: 'Paard kiezen',
      selecting: 'Kiezen...',
    },
    errors: {
      horseIdRequired: 'Paard-ID is verplicht',
      invalidGuid: 'Ongeldig GUID-formaat',
      weekDateRequired: 'Begin van de week is verplicht',
      fixErrors: 'Corrigeer de fouten in het formulier',
      failed: 'Paard kon niet worden gekozen',
    },
    success: {
      selected: 'Paard gekozen voor week {week}',
    },
  },
} satisfies Dictionary;
