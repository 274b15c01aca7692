import type { Dictionary } from '../../dictionary';

export default {
  common: {
    her: 'suo',
    his: 'suo',
    name: 'Nome',
    cancel: 'Annulla',
    login: 'Accedi',
    selectLanguage: 'Seleziona la lingua',
    interfaceReady: "L'interfaccia è pronta e funzionante.",
    select: 'Seleziona',
    na: 'N/D',
    save: 'Salva',
    saving: 'Salvataggio...',
    delete: 'Elimina',
    deleting: 'Eliminazione...',
    previous: 'Precedente',
    next: 'Successiva',
    search: 'Cerca...',
    noMatches: 'Nessuna corrispondenza',
    selectOption: "Seleziona un'opzione",
    back: 'Indietro',
    remove: 'Rimuovi',
    offlineMessage:
      'Sei offline. Alcune funzioni non sono disponibili e ciò che modifichi verrà inviato quando tornerai online.',
    noInternetMessage:
      'Sei connesso a una rete, ma non raggiunge internet. Controlla il Wi-Fi o i dati mobili: ciò che modifichi verrà inviato quando la connessione tornerà.',
    serverDownMessage:
      'Al momento Pelmora non è raggiungibile. La tua connessione funziona: il problema è da parte nostra, e ciò che modifichi verrà inviato non appena il servizio tornerà disponibile.',
    serverSlowMessage:
      'Al momento Pelmora risponde lentamente. La tua connessione funziona: ciò che modifichi verrà inviato il prima possibile.',
    checking: 'Verifica in corso...',
    close: 'Chiudi',
    loading: 'Caricamento...',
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
    profile: 'Profilo',
    edit: 'Modifica',
    deleteAccount: "Elimina l'account",
    email: 'E-mail',
    statusLabels: {
      active: 'Attivo',
      inactive: 'Inattivo',
    },
    users: 'Utenti',
    from: 'Dal',
    to: 'Al',
    pickDate: 'Scegli una data',
    add: 'Aggiungi',
    update: 'Aggiorna',
    created: 'Creato',
    updated: 'Aggiornato',
  },
} satisfies Dictionary;
