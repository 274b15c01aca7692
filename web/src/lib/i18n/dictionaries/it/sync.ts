import type { Dictionary } from '../../dictionary';

export default {
  sync: {
    failedTitle: 'Non ancora inviato.',
    discardedForbidden:
      'Una modifica non è stata salvata perché questo account non è autorizzato a farla (il cavallo potrebbe appartenere a un altro account o non essere più tuo).',
    discardedGone: 'Una modifica non è stata salvata perché il cavallo o la voce non esiste più.',
    discardedInvalid: 'Non è stato possibile salvare una modifica. Ripetila, per favore.',
    serverUnavailable:
      'Al momento Pelmora non è raggiungibile. Tutto è salvato su questo dispositivo: riproveremo tra poco.',
    genericError:
      'Qualcosa non è andato a buon fine. Tutto è salvato su questo dispositivo: riproveremo tra poco.',
    dismiss: 'Chiudi',
  },
} satisfies Dictionary;
