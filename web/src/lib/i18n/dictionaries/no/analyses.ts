import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    queuedTitle: 'Venter på å bli sendt',
    queuedHint: 'Lagret på denne telefonen, sendes automatisk når forbindelsen er god',
    analysesTable: {
      header: {
        date: 'Dato',
        horse: 'Hest',
        duration: 'Varighet',
        gait: 'Gangart',
        anomalies: 'Avvik',
        status: 'Status',
        quality: 'Kvalitet',
        actions: 'Handlinger',
        detected: 'Funnet',
        notDetected: 'Ikke funnet',
      },
    },
    gaits: {
      walk: 'Skritt',
      trot: 'Trav',
      canter: 'Galopp',
      gallop: 'Firsprang',
      unknown: 'Ukjent',
    },
    title: 'Analyser',
  },
} satisfies Dictionary;
