import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    queuedTitle: 'In attesa di invio',
    queuedHint: 'Salvato su questo telefono, inviato automaticamente quando la connessione è buona',
    analysesTable: {
      header: {
        date: 'Data',
        horse: 'Cavallo',
        duration: 'Durata',
        gait: 'Andatura',
        anomalies: 'Anomalie',
        status: 'Stato',
        quality: 'Qualità',
        actions: 'Azioni',
        detected: 'Rilevate',
        notDetected: 'Non rilevate',
      },
    },
    gaits: {
      walk: 'Passo',
      trot: 'Trotto',
      canter: 'Galoppo',
      gallop: 'Galoppo allungato',
      unknown: 'Sconosciuta',
    },
    title: 'Analisi',
  },
} satisfies Dictionary;
