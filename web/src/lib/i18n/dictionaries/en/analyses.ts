import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    queuedTitle: 'Waiting to be sent',
    queuedHint: 'Saved on this phone, sent automatically when the connection is good',
    analysesTable: {
      header: {
        date: 'Date',
        horse: 'Horse',
        duration: 'Duration',
        gait: 'Gait',
        anomalies: 'Anomalies',
        status: 'Status',
        quality: 'Quality',
        actions: 'Actions',
        detected: 'Detected',
        notDetected: 'Not detected',
      },
    },
    gaits: {
      walk: 'Walk',
      trot: 'Trot',
      canter: 'Canter',
      gallop: 'Gallop',
      unknown: 'Unknown',
    },
    title: 'Analyses',
  },
} satisfies Dictionary;
