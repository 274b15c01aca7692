import type { Dictionary } from '../../dictionary';

export default {
  home: {
    title: 'Home',
    subtitle: "I tuoi cavalli, la tua ultima analisi e le novità della community a colpo d'occhio",
    startGuide: 'Avvia la guida',
    analyzedOn: 'analizzato il',
    blogDescription: 'Consigli su andatura, cura e addestramento dal nostro blog.',
    openBlog: 'Apri il blog',
    card1: {
      horseInEvidence: 'Cavallo in evidenza',
      years: 'anni',
      breed: 'Razza',
      age: 'Età',
      color: 'Mantello',
      gender: 'Sesso',
      addFirstHorse: 'Aggiungi il tuo primo cavallo per vederlo qui.',
      viewHorse: 'Vedi il cavallo',
      goToHorses: 'Vai ai cavalli',
    },
    card2: {
      lastAnalysis: 'Ultima analisi',
      unknownHorse: 'Cavallo sconosciuto',
      recently: 'di recente',
      gait: 'Andatura',
      anomalies: 'Anomalie',
      analyzeFirstVideo: 'Analizza il tuo primo video per vedere qui il risultato.',
      viewAnalysis: "Vedi l'analisi",
      goToAnalyses: 'Vai alle analisi',
    },
    card3: {
      title: 'Cavallo della settimana',
      noHorseFoundTitle: 'Nessun cavallo della settimana',
      noHorseFoundDescription: 'Questa settimana non è stato scelto nessun cavallo. Torna a trovarci presto!',
      visitSite: 'Visita il nostro sito',
    },
    videoTips: 'Consigli video',
  },
} satisfies Dictionary;
