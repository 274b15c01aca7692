import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    queuedTitle: "En attente d'envoi",
    queuedHint: 'Enregistrée sur ce téléphone, envoyée automatiquement quand la connexion est bonne',
    analysesTable: {
      header: {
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
