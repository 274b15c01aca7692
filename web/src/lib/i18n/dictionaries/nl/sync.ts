import type { Dictionary } from '../../dictionary';

export default {
  sync: {
    failedTitle: 'Nog niet verzonden.',
    discardedForbidden:
      'Een wijziging is niet opgeslagen omdat dit account die niet mag maken (het paard hoort misschien bij een ander account of is niet meer van jou).',
    discardedGone: 'Een wijziging is niet opgeslagen omdat het paard of de notitie niet meer bestaat.',
    discardedInvalid: 'Een wijziging kon niet worden opgeslagen. Voer die opnieuw uit.',
    serverUnavailable:
      'Pelmora is op dit moment niet bereikbaar. Alles is opgeslagen op dit apparaat: we proberen het zo opnieuw.',
    genericError: 'Er is iets niet gelukt. Alles is opgeslagen op dit apparaat: we proberen het zo opnieuw.',
    dismiss: 'Sluiten',
  },
} satisfies Dictionary;
