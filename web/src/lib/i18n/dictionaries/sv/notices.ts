import type { Dictionary } from '../../dictionary';

export default {
  notices: {
    finishLoginInBrowser: 'Slutför inloggningen i webbläsarfönstret som just öppnades.',
    shareFailed: 'Hästen kunde inte delas. Försök igen.',
    revokeFailed: 'Åtkomsten kunde inte återkallas. Försök igen.',
    transferFailed: 'Överlåtelsen kunde inte startas. Försök igen.',
    cancelTransferFailed: 'Överlåtelsen kunde inte avbrytas. Försök igen.',
    webProcessEnded: 'Fönstret behövde laddas om efter ett problem. Dina uppgifter är säkra.',
    offlineDataReset:
      'Offlinekopian av dina uppgifter på den här enheten var skadad. Den har lagts åt sidan och en ny har skapats: dina hästar och analyser läses in igen från ditt konto.',
    pending: '{count} att skicka',
    sendingVideos: 'Dina videor skickas…',
    sendingChanges: 'Dina ändringar sparas online…',
    videosFailed: 'Videor som inte kunde skickas: {count}',
    videosRetry: 'Videor som väntar på att skickas: {count}. Vi försöker igen om en stund.',
    waiting: 'Ändringar sparade på den här enheten, inte online än: {count}',
    removeFailed: 'Ta bort dem',
    removeFailedConfirm: 'Ta bort videorna som inte kunde skickas? De raderas från den här enheten.',
    sendNow: 'Skicka nu',
    videoError:
      'En video kunde inte skickas än. Den är sparad på den här enheten och vi försöker igen av oss själva.',
    retryFailed: 'Det gick inte att starta om analysen. Försök igen om en stund.',
    noteSaveFailed: 'Det gick inte att spara anteckningen. Försök igen.',
  },
} satisfies Dictionary;
