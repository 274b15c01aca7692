import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    analyzeNewVideo: 'Analysér ny video',
    description: 'Se analyserne af dine heste',
    queuedTitle: 'Venter på at blive sendt',
    queuedHint: 'Gemt på denne telefon, sendes automatisk når forbindelsen er god',
    analysesTable: {
      openMenu: 'Åbn menu',
      viewDetails: 'Se analysens detaljer',
      delete: 'Slet analyse',
      header: {
        analysisFailedOnlyDesc: 'Denne analyse mislykkedes, og resultaterne er ikke tilgængelige.',
        analysisProcessingDesc: 'Denne analyse behandles stadig. Kig forbi igen om et par minutter.',
        analysisProcessing: 'Analysen er i gang',
        noResults: 'Ingen resultater',
        searchBarMobile: 'Søg...',
        searchBarDesktop: 'Søg i analyser...',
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
