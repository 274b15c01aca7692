import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    analyzeNewVideo: 'Analyze new video',
    description: 'View the analyses of your horses',
    queuedTitle: 'Waiting to be sent',
    queuedHint: 'Saved on this phone, sent automatically when the connection is good',
    analysesTable: {
      openMenu: 'Open menu',
      viewDetails: 'View analysis details',
      delete: 'Delete Analysis',
      header: {
        analysisFailedOnlyDesc: 'This analysis has failed and the results are not available.',
        analysisProcessingDesc: 'This analysis is still being processed. Please check back in a few minutes.',
        analysisProcessing: 'Analysis In Progress',
        noResults: 'No results',
        searchBarMobile: 'Search...',
        searchBarDesktop: 'Search analyses...',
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
