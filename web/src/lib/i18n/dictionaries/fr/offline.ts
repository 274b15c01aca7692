import type { Dictionary } from '../../dictionary';

export default {
  analysis: {
    queuedUploadSent: "Vidéo envoyée : l'analyse a commencé",
  },
  notices: {
    webProcessEnded: 'La fenêtre a dû être rechargée après un problème. Vos données sont en sécurité.',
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
  },
  sync: {
    failedTitle: 'Pas encore envoyé.',
    discardedForbidden:
      "Une modification n'a pas été enregistrée, car ce compte n'est pas autorisé à la faire (le cheval appartient peut-être à un autre compte ou n'est plus le vôtre).",
    discardedGone: "Une modification n'a pas été enregistrée, car le cheval ou l'entrée n'existe plus.",
    discardedInvalid: "Une modification n'a pas pu être enregistrée. Veuillez la refaire.",
    serverUnavailable:
      'Pelmora est injoignable pour le moment. Tout est enregistré sur cet appareil : nous réessaierons dans un instant.',
    genericError:
      "Quelque chose n'est pas passé. Tout est enregistré sur cet appareil : nous réessaierons dans un instant.",
    dismiss: 'Fermer',
  },
  common: {
    offlineMessage:
      'Vous êtes hors ligne. Certaines fonctions ne marchent pas, et vos modifications seront envoyées à votre retour en ligne.',
    noInternetMessage:
      "Vous êtes connecté à un réseau, mais il n'accède pas à internet. Vérifiez votre Wi-Fi ou vos données mobiles : vos modifications seront envoyées au retour de la connexion.",
    serverDownMessage:
      'Pelmora est injoignable pour le moment. Votre connexion fonctionne : le problème vient de chez nous, et vos modifications seront envoyées dès que le service sera rétabli.',
    serverSlowMessage:
      'Pelmora répond lentement pour le moment. Votre connexion fonctionne : vos modifications seront envoyées dès que possible.',
    checking: 'Vérification...',
  },
} satisfies Dictionary;
