import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Nuova chat',
    btnAddFiles: 'Aggiungi file',
    btnNewAnalysis: 'Nuova analisi',
    analyzingVideo: 'Analisi del video in corso...',
    profileMenu: {
      profile: 'Profilo',
      settings: 'Impostazioni',
      contact: 'Contattaci',
      info: 'Informazioni',
      logout: 'Esci',
    },
    notifications: {
      title: 'Notifiche',
      markAllRead: 'Segna tutte come lette',
      noNotificationsTitle: 'Ancora nessuna notifica',
      noNotificationsDescription: 'Quando ci saranno novità sulle tue analisi, compariranno qui',
      clearAll: 'Cancella tutte le notifiche',
      horse: 'Cavallo',
      remove: 'Rimuovi notifica',
      timeAgo: {
        daysAgo: '{count} g fa',
        hoursAgo: '{count} h fa',
        minutesAgo: '{count} min fa',
        justNow: 'Adesso',
      },
    },
  },
  sidebar: {
    home: 'Pagina iniziale',
    horses: 'Cavalli',
    analyses: 'Analisi',
    files: 'File',
    calendar: 'Calendario',
    help: 'Aiuto',
    admin: 'Amministrazione',
  },
  imageCropper: {
    zoom: 'Ingrandimento',
    discard: 'Scarta la nuova foto',
    save: 'Salva la foto',
    edit: 'Cambia la foto',
    remove: 'Rimuovi la foto',
  },
  userProfile: {
    imageUploaded: 'Immagine del profilo caricata correttamente!',
    userNotFound: 'Utente non trovato. Accedi e riprova.',
    imageUploadFailed: "Impossibile caricare l'immagine del profilo. Riprova.",
    imageProcessFailed: "Impossibile elaborare l'immagine. Riprova.",
    imageDeleted: 'Immagine del profilo eliminata correttamente!',
    imageDeleteFailed: "Impossibile eliminare l'immagine del profilo. Riprova.",
  },
  common: {
    splashOffline: 'Sei offline. Connettiti a internet e riprova.',
    splashNoInternet:
      'La tua connessione non raggiunge internet. Controlla il Wi-Fi o i dati mobili e riprova.',
    splashServerDown:
      'Il server di Pelmora non risponde. La tua connessione funziona: riprova tra qualche minuto.',
    splashServerSlow:
      "Il server di Pelmora risponde lentamente. La tua connessione funziona: potrebbe volerci un po' più di tempo.",
    retry: 'Riprova',
    error: 'Errore',
    backToHome: 'Torna alla pagina iniziale',
  },
  analysisWizard: {
    uploadingVideo: 'Invio del video… {percent}%',
  },
} satisfies Dictionary;
