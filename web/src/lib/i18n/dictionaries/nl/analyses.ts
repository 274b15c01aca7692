import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    analyzeNewVideo: 'Nieuwe video analyseren',
    description: 'Bekijk de analyses van je paarden',
    queuedTitle: 'Wacht op verzending',
    queuedHint: 'Opgeslagen op deze telefoon, wordt automatisch verzonden als de verbinding goed is',
    analysesTable: {
      openMenu: 'Menu openen',
      viewDetails: 'Details van de analyse bekijken',
      delete: 'Analyse verwijderen',
      header: {
        analysisFailedOnlyDesc: 'Deze analyse is mislukt en de resultaten zijn niet beschikbaar.',
        analysisProcessingDesc: 'Deze analyse wordt nog verwerkt. Kijk over een paar minuten opnieuw.',
        analysisProcessing: 'Analyse bezig',
        noResults: 'Geen resultaten',
        searchBarMobile: 'Zoeken...',
        searchBarDesktop: 'Analyses zoeken...',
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
