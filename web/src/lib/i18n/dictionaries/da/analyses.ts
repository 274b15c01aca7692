import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    queuedTitle: 'Venter på at blive sendt',
    queuedHint: 'Gemt på denne telefon, sendes automatisk når forbindelsen er god',
    analysesTable: {
      header: {
        date: 'Dato',
        horse: 'Hest',
        duration: 'Varighed',
        gait: 'Gangart',
        anomalies: 'Afvigelser',
        status: 'Status',
        quality: 'Kvalitet',
        actions: 'Handlinger',
        detected: 'Fundet',
        notDetected: 'Ikke fundet',
      },
    },
    gaits: {
      walk: 'Skridt',
      trot: 'Trav',
      canter: 'Galop',
      gallop: 'Firspring',
      unknown: 'Ukendt',
    },
    title: 'Analyser',
  },
} satisfies Dictionary;
