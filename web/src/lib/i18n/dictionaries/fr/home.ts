import type { Dictionary } from '../../dictionary';

export default {
  home: {
    title: 'Accueil',
    subtitle: "Vos chevaux, votre dernière analyse et les nouvelles de la communauté en un coup d'œil",
    startGuide: 'Lancer le guide',
    analyzedOn: 'analysé le',
    blogDescription: "Conseils sur la locomotion, les soins et l'entraînement, tirés de notre blog.",
    openBlog: 'Ouvrir le blog',
    card1: {
      horseInEvidence: 'Cheval à la une',
      years: 'ans',
      breed: 'Race',
      age: 'Âge',
      color: 'Robe',
      gender: 'Sexe',
      addFirstHorse: 'Ajoutez votre premier cheval pour le voir ici.',
      viewHorse: 'Voir le cheval',
      goToHorses: 'Voir les chevaux',
    },
    card2: {
      lastAnalysis: 'Dernière analyse',
      unknownHorse: 'Cheval inconnu',
      recently: 'récemment',
      gait: 'Allure',
      anomalies: 'Anomalies',
      analyzeFirstVideo: 'Analysez votre première vidéo pour voir le résultat ici.',
      viewAnalysis: "Voir l'analyse",
      goToAnalyses: 'Voir les analyses',
    },
    card3: {
      title: 'Cheval de la semaine',
      noHorseFoundTitle: 'Pas de cheval de la semaine',
      noHorseFoundDescription: "Aucun cheval n'a été choisi cette semaine. Revenez bientôt !",
      visitSite: 'Visiter notre site',
    },
    videoTips: 'Conseils vidéo',
  },
} satisfies Dictionary;
