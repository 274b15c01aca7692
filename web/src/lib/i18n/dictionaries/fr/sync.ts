import type { Dictionary } from '../../dictionary';

export default {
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
} satisfies Dictionary;
