import type { Dictionary } from '../../dictionary';

export default {
  home: {
    title: 'Hjem',
    subtitle: 'Dine heste, din seneste analyse og nyt fra fællesskabet på et øjeblik',
    startGuide: 'Start guiden',
    analyzedOn: 'analyseret',
    blogDescription: 'Tips om bevægelse, pleje og træning fra vores blog.',
    openBlog: 'Åbn bloggen',
    card1: {
      horseInEvidence: 'Hest i fokus',
      years: 'år',
      breed: 'Race',
      age: 'Alder',
      color: 'Farve',
      gender: 'Køn',
      addFirstHorse: 'Tilføj din første hest for at se den her.',
      viewHorse: 'Se hesten',
      goToHorses: 'Gå til hestene',
    },
    card2: {
      lastAnalysis: 'Seneste analyse',
      unknownHorse: 'Ukendt hest',
      recently: 'for nylig',
      gait: 'Gangart',
      anomalies: 'Afvigelser',
      analyzeFirstVideo: 'Analyser din første video for at se resultatet her.',
      viewAnalysis: 'Se analysen',
      goToAnalyses: 'Gå til analyserne',
    },
    card3: {
      title: 'Ugens hest',
      noHorseFoundTitle: 'Ingen ugens hest',
      noHorseFoundDescription: 'Der er ikke valgt nogen hest i denne uge. Kig forbi igen snart!',
      visitSite: 'Besøg vores websted',
    },
    videoTips: 'Videotips',
  },
} satisfies Dictionary;
