import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    analyzeNewVideo: 'Analyser ny video',
    description: 'Se analysene av hestene dine',
    queuedTitle: 'Venter på å bli sendt',
    queuedHint: 'Lagret på denne telefonen, sendes automatisk når forbindelsen er god',
    analysesTable: {
      openMenu: 'Åpne meny',
      viewDetails: 'Se detaljer om analysen',
      delete: 'Slett analyse',
      header: {
        analysisFailedOnlyDesc: 'Denne analysen mislyktes, og resultatene er ikke tilgjengelige.',
        analysisProcessingDesc: 'Denne analysen behandles fortsatt. Sjekk igjen om noen minutter.',
        analysisProcessing: 'Analysen pågår',
        noResults: 'Ingen resultater',
        searchBarMobile: 'Søk...',
        searchBarDesktop: 'Søk i analyser...',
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
