import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    queuedTitle: 'Wartet auf das Senden',
    queuedHint: 'Auf diesem Telefon gespeichert, wird automatisch gesendet, sobald die Verbindung gut ist',
    analysesTable: {
      header: {
        date: 'Datum',
        horse: 'Pferd',
        duration: 'Dauer',
        gait: 'Gangart',
        anomalies: 'Auffälligkeiten',
        status: 'Status',
        quality: 'Qualität',
        actions: 'Aktionen',
        detected: 'Erkannt',
        notDetected: 'Nicht erkannt',
      },
    },
    gaits: {
      walk: 'Schritt',
      trot: 'Trab',
      canter: 'Galopp',
      gallop: 'Renngalopp',
      unknown: 'Unbekannt',
    },
    title: 'Analysen',
  },
} satisfies Dictionary;
