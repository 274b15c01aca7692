import type { Dictionary } from '../../dictionary';

export default {
  home: {
    title: 'Start',
    subtitle: 'Deine Pferde, deine letzte Analyse und Neues aus der Community auf einen Blick',
    startGuide: 'Anleitung starten',
    analyzedOn: 'analysiert am',
    blogDescription: 'Tipps zu Gangbild, Pflege und Training aus unserem Blog.',
    openBlog: 'Blog öffnen',
    card1: {
      horseInEvidence: 'Pferd im Fokus',
      years: 'Jahre',
      breed: 'Rasse',
      age: 'Alter',
      color: 'Farbe',
      gender: 'Geschlecht',
      addFirstHorse: 'Füge dein erstes Pferd hinzu, um es hier zu sehen.',
      viewHorse: 'Pferd ansehen',
      goToHorses: 'Zu den Pferden',
    },
    card2: {
      lastAnalysis: 'Letzte Analyse',
      unknownHorse: 'Unbekanntes Pferd',
      recently: 'kürzlich',
      gait: 'Gangart',
      anomalies: 'Auffälligkeiten',
      analyzeFirstVideo: 'Analysiere dein erstes Video, um das Ergebnis hier zu sehen.',
      viewAnalysis: 'Analyse ansehen',
      goToAnalyses: 'Zu den Analysen',
    },
    card3: {
      title: 'Pferd der Woche',
      noHorseFoundTitle: 'Kein Pferd der Woche',
      noHorseFoundDescription: 'Diese Woche wurde noch kein Pferd ausgewählt. Schau bald wieder vorbei!',
      visitSite: 'Unsere Website besuchen',
    },
    videoTips: 'Video-Tipps',
  },
} satisfies Dictionary;
