import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    queuedTitle: 'Czeka na wysłanie',
    queuedHint: 'Zapisany na tym telefonie, zostanie wysłany automatycznie przy dobrym połączeniu',
    analysesTable: {
      header: {
        date: 'Data',
        horse: 'Koń',
        duration: 'Czas trwania',
        gait: 'Chód',
        anomalies: 'Anomalie',
        status: 'Status',
        quality: 'Jakość',
        actions: 'Akcje',
        detected: 'Wykryto',
        notDetected: 'Nie wykryto',
      },
    },
    gaits: {
      walk: 'Stęp',
      trot: 'Kłus',
      canter: 'Galop',
      gallop: 'Cwał',
      unknown: 'Nieznany',
    },
    title: 'Analizy',
  },
} satisfies Dictionary;
