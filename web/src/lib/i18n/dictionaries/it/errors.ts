import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Dati del cavallo non caricati',
    videoEditorLoadFailed: "Impossibile caricare l'editor video",
    videoSaveFailed: 'Impossibile salvare il video elaborato',
    generic: 'Si è verificato un errore',
    saveFailed: 'Impossibile salvare la voce',
  },
} satisfies Dictionary;
