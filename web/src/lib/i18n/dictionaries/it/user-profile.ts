import type { Dictionary } from '../../dictionary';

export default {
  userProfile: {
    imageUploaded: 'Immagine del profilo caricata correttamente!',
    userNotFound: 'Utente non trovato. Accedi e riprova.',
    imageUploadFailed: "Impossibile caricare l'immagine del profilo. Riprova.",
    imageProcessFailed: "Impossibile elaborare l'immagine. Riprova.",
    imageDeleted: 'Immagine del profilo eliminata correttamente!',
    imageDeleteFailed: "Impossibile eliminare l'immagine del profilo. Riprova.",
  },
} satisfies Dictionary;
