import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    analyzeNewVideo: 'Analysera ny video',
    description: 'Se analyserna av dina hästar',
    queuedTitle: 'Väntar på att skickas',
    queuedHint: 'Sparad på den här telefonen, skickas automatiskt när anslutningen är bra',
    analysesTable: {
      openMenu: 'Öppna meny',
      viewDetails: 'Visa analysens detaljer',
      delete: 'Radera analys',
      header: {
        analysisFailedOnlyDesc: 'Den här analysen misslyckades och resultaten är inte tillgängliga.',
        analysisProcessingDesc: 'Den här analysen bearbetas fortfarande. Titta in igen om några minuter.',
        analysisProcessing: 'Analysen pågår',
        noResults: 'Inga resultat',
        searchBarMobile: 'Sök...',
        searchBarDesktop: 'Sök analyser...',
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
