import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Dati del cavallo non caricati',
    videoEditorLoadFailed: "Impossibile caricare l'editor video",
    videoSaveFailed: 'Impossibile salvare il video elaborato',
    generic: 'Si è verificato un errore',
    saveFailed: 'Impossibile salvare la voce',
    usernameRequired: 'Il nome utente è obbligatorio',
    usernameLength: 'Il nome utente non può superare i 50 caratteri',
    firstNameLength: 'Il nome non può superare i 100 caratteri',
    lastNameLength: 'Il cognome non può superare i 100 caratteri',
    usernameTaken: 'Il nome utente è già in uso o non è valido',
    invalidRequest: 'Richiesta non valida. Controlla i dati inseriti.',
    unauthorized: 'Non autorizzato',
    updateFailed: 'Impossibile aggiornare le informazioni utente. Riprova.',
    fileUpload: "Impossibile leggere l'immagine. Scegli un altro file.",
    required: 'è obbligatorio',
    forbidden: 'Non hai il permesso di farlo.',
    notFound: 'Non esisteva già più.',
    deleteFailed: 'Impossibile eliminare la voce. Riprova.',
  },
} satisfies Dictionary;
