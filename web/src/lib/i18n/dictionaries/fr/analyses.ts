import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    analyzeNewVideo: 'Analyser une nouvelle vidéo',
    description: 'Consultez les analyses de vos chevaux',
    queuedTitle: "En attente d'envoi",
    queuedHint: 'Enregistrée sur ce téléphone, envoyée automatiquement quand la connexion est bonne',
    analysesTable: {
      openMenu: 'Ouvrir le menu',
      viewDetails: "Voir les détails de l'analyse",
      delete: "Supprimer l'analyse",
      header: {
        analysisFailedOnlyDesc: 'Cette analyse a échoué et les résultats ne sont pas disponibles.',
        analysisProcessingDesc:
          'Cette analyse est encore en cours de traitement. Revenez dans quelques minutes.',
        analysisProcessing: 'Analyse en cours',
        noResults: 'Aucun résultat',
        searchBarMobile: 'Rechercher...',
        searchBarDesktop: 'Rechercher des analyses...',
        date: 'Date',
        horse: 'Cheval',
        duration: 'Durée',
        gait: 'Allure',
        anomalies: 'Anomalies',
        status: 'Statut',
        quality: 'Qualité',
        actions: 'Actions',
        detected: 'Détectées',
        notDetected: 'Non détectées',
      },
    },
    gaits: {
      walk: 'Pas',
      trot: 'Trot',
      canter: 'Galop',
      gallop: 'Galop de course',
      unknown: 'Inconnue',
    },
    title: 'Analyses',
  },
} satisfies Dictionary;
