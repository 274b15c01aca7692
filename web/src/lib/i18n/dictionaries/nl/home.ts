import type { Dictionary } from '../../dictionary';

export default {
  home: {
    title: 'Start',
    subtitle: 'Je paarden, je laatste analyse en nieuws uit de community in één oogopslag',
    startGuide: 'Rondleiding starten',
    analyzedOn: 'geanalyseerd op',
    blogDescription: 'Tips over beweging, verzorging en training uit onze blog.',
    openBlog: 'Blog openen',
    card1: {
      horseInEvidence: 'Paard in de kijker',
      years: 'jaar',
      breed: 'Ras',
      age: 'Leeftijd',
      color: 'Kleur',
      gender: 'Geslacht',
      addFirstHorse: 'Voeg je eerste paard toe om het hier te zien.',
      viewHorse: 'Paard bekijken',
      goToHorses: 'Naar de paarden',
    },
    card2: {
      lastAnalysis: 'Laatste analyse',
      unknownHorse: 'Onbekend paard',
      recently: 'onlangs',
      gait: 'Gang',
      anomalies: 'Afwijkingen',
      analyzeFirstVideo: 'Analyseer je eerste video om het resultaat hier te zien.',
      viewAnalysis: 'Analyse bekijken',
      goToAnalyses: 'Naar de analyses',
    },
    card3: {
      title: 'Paard van de week',
      noHorseFoundTitle: 'Geen paard van de week',
      noHorseFoundDescription: 'Deze week is er nog geen paard gekozen. Kom snel terug!',
      visitSite: 'Bezoek onze website',
    },
    videoTips: 'Videotips',
  },
} satisfies Dictionary;
