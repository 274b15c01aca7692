import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    analyzeNewVideo: 'Neues Video analysieren',
    description: 'Sieh dir die Analysen deiner Pferde an',
    queuedTitle: 'Wartet auf das Senden',
    queuedHint: 'Auf diesem Telefon gespeichert, wird automatisch gesendet, sobald die Verbindung gut ist',
    analysesTable: {
      openMenu: 'Menü öffnen',
      viewDetails: 'Analysedetails ansehen',
      delete: 'Analyse löschen',
      header: {
        analysisFailedOnlyDesc: 'Diese Analyse ist fehlgeschlagen, die Ergebnisse sind nicht verfügbar.',
        analysisProcessingDesc:
          'Diese Analyse wird noch bearbeitet. Schau in ein paar Minuten wieder vorbei.',
        analysisProcessing: 'Analyse läuft',
        noResults: 'Keine Ergebnisse',
        searchBarMobile: 'Suchen...',
        searchBarDesktop: 'Analysen suchen...',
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
