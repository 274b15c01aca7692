import type { Dictionary } from '../../dictionary';

export default {
  notices: {
    finishLoginInBrowser: 'Terminez la connexion dans la fenêtre du navigateur qui vient de s’ouvrir.',
    shareFailed: 'Impossible de partager le cheval. Réessayez.',
    revokeFailed: "Impossible de retirer l'accès. Réessayez.",
    transferFailed: 'Impossible de lancer le transfert. Réessayez.',
    cancelTransferFailed: "Impossible d'annuler le transfert. Réessayez.",
    webProcessEnded: 'La fenêtre a dû être rechargée après un problème. Vos données sont en sécurité.',
    offlineDataReset:
      'La copie hors ligne de vos données sur cet appareil était endommagée. Elle a été mise de côté et une nouvelle a été créée : vos chevaux et vos analyses sont rechargés depuis votre compte.',
    pending: '{count} à envoyer',
    sendingVideos: 'Envoi de vos vidéos…',
    sendingChanges: 'Enregistrement en ligne de vos modifications…',
    videosFailed: "Vidéos qui n'ont pas pu être envoyées : {count}",
    videosRetry: "Vidéos en attente d'envoi : {count}. Nous réessaierons dans un instant.",
    waiting: 'Modifications enregistrées sur cet appareil, pas encore en ligne : {count}',
    removeFailed: 'Les supprimer',
    removeFailedConfirm:
      "Supprimer les vidéos qui n'ont pas pu être envoyées ? Elles seront effacées de cet appareil.",
    sendNow: 'Envoyer maintenant',
    videoError:
      "Une vidéo n'a pas encore pu être envoyée. Elle est enregistrée sur cet appareil et nous réessaierons de nous-mêmes.",
    retryFailed: "Impossible de relancer l'analyse. Réessayez dans un instant.",
    noteSaveFailed: "Impossible d'enregistrer la note. Réessayez.",
  },
} satisfies Dictionary;
