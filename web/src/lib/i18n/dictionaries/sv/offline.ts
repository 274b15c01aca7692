import type { Dictionary } from '../../dictionary';

export default {
  analysis: {
    queuedUploadSent: 'Videon har skickats: analysen har börjat',
  },
  notices: {
    webProcessEnded: 'Fönstret behövde laddas om efter ett problem. Dina uppgifter är säkra.',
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
  },
  sync: {
    failedTitle: 'Inte skickat än.',
    discardedForbidden:
      'En ändring sparades inte eftersom det här kontot inte får göra den (hästen kan tillhöra ett annat konto eller inte längre vara din).',
    discardedGone: 'En ändring sparades inte eftersom hästen eller anteckningen inte längre finns.',
    discardedInvalid: 'En ändring kunde inte sparas. Gör den igen.',
    serverUnavailable:
      'Pelmora går inte att nå just nu. Allt är sparat på den här enheten: vi försöker igen om en stund.',
    genericError: 'Något gick inte igenom. Allt är sparat på den här enheten: vi försöker igen om en stund.',
    dismiss: 'Stäng',
  },
  common: {
    offlineMessage:
      'Du är offline. Vissa saker fungerar inte, och det du ändrar skickas när du är online igen.',
    noInternetMessage:
      'Du är ansluten till ett nätverk, men det når inte internet. Kontrollera wifi eller mobildata: det du ändrar skickas när anslutningen är tillbaka.',
    serverDownMessage:
      'Pelmora går inte att nå just nu. Din anslutning fungerar: problemet ligger hos oss, och det du ändrar skickas så snart det fungerar igen.',
    serverSlowMessage:
      'Pelmora svarar långsamt just nu. Din anslutning fungerar: det du ändrar skickas så snart som möjligt.',
    checking: 'Kontrollerar...',
  },
} satisfies Dictionary;
