import type { Dictionary } from '../../dictionary';

export default {
  admin: {
    title: 'Amministrazione',
    users: {
      search: 'Cerca per nome, nome utente, e-mail o ID utente',
      searchButton: 'Cerca',
      sort: 'Ordina per',
      newest: 'Account più recenti',
      lastLogin: 'Ultimo accesso',
      refresh: 'Aggiorna',
      apiUpdateRequired: "La gestione utenti richiede l'ultima versione dell'API Pelmora.",
      accessRequired: "Per vedere gli utenti serve l'accesso da amministratore.",
      loadError: 'Impossibile caricare gli utenti. Prova ad aggiornare.',
      results: 'Utenti {first}–{last} di {total}',
      joined: 'Iscritto',
      usage: 'Cavalli {horses} · Analisi {analyses}',
    },
    selectHorse: {
      title: 'Scegli il cavallo della settimana',
      description: 'Scegli un cavallo e una settimana',
    },
    form: {
      horseId: 'ID del cavallo (GUID)',
      weekStartDate: 'Inizio settimana (lunedì)',
      notes: 'Note (facoltative)',
      notesPlaceholder: 'Aggiungi note...',
    },
    requirements: {
      title: 'Requisiti',
      item1: "Il cavallo deve avere un'immagine del profilo",
      item2: "Il proprietario deve avere un'immagine del profilo",
      item3: 'La scelta viene salvata come istantanea',
    },
    buttons: {
      reset: 'Reimposta',
      select: 'Scegli cavallo',
      selecting: 'Selezione...',
    },
    errors: {
      horseIdRequired: "L'ID del cavallo è obbligatorio",
      invalidGuid: 'Formato GUID non valido',
      weekDateRequired: "L'inizio settimana è obbligatorio",
      fixErrors: 'Correggi gli errori del modulo',
      failed: 'Impossibile scegliere il cavallo',
    },
    success: {
      selected: 'Cavallo scelto per la settimana {week}',
    },
  },
} satisfies Dictionary;
