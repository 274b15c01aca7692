import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    queuedTitle: 'Väntar på att skickas',
    queuedHint: 'Sparad på den här telefonen, skickas automatiskt när anslutningen är bra',
    analysesTable: {
      header: {
        date: 'Datum',
        horse: 'Häst',
        duration: 'Längd',
        gait: 'Gångart',
        anomalies: 'Avvikelser',
        status: 'Status',
        quality: 'Kvalitet',
        actions: 'Åtgärder',
        detected: 'Upptäckta',
        notDetected: 'Inga upptäckta',
      },
    },
    gaits: {
      walk: 'Skritt',
      trot: 'Trav',
      canter: 'Galopp',
      gallop: 'Fyrsprång',
      unknown: 'Okänd',
    },
    title: 'Analyser',
  },
} satisfies Dictionary;
