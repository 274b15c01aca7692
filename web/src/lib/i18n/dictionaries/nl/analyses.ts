import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    queuedTitle: 'Wacht op verzending',
    queuedHint: 'Opgeslagen op deze telefoon, wordt automatisch verzonden als de verbinding goed is',
    analysesTable: {
      header: {
        date: 'Datum',
        horse: 'Paard',
        duration: 'Duur',
        gait: 'Gang',
        anomalies: 'Afwijkingen',
        status: 'Status',
        quality: 'Kwaliteit',
        actions: 'Acties',
        detected: 'Gevonden',
        notDetected: 'Niet gevonden',
      },
    },
    gaits: {
      walk: 'Stap',
      trot: 'Draf',
      canter: 'Galop',
      gallop: 'Gestrekte galop',
      unknown: 'Onbekend',
    },
    title: 'Analyses',
  },
} satisfies Dictionary;
