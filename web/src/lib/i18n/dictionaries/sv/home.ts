import type { Dictionary } from '../../dictionary';

export default {
  home: {
    title: 'Hem',
    subtitle: 'Dina hästar, din senaste analys och nyheter från gemenskapen i en överblick',
    startGuide: 'Starta guiden',
    analyzedOn: 'analyserad',
    blogDescription: 'Tips om rörelse, skötsel och träning från vår blogg.',
    openBlog: 'Öppna bloggen',
    card1: {
      horseInEvidence: 'Häst i fokus',
      years: 'år',
      breed: 'Ras',
      age: 'Ålder',
      color: 'Färg',
      gender: 'Kön',
      addFirstHorse: 'Lägg till din första häst för att se den här.',
      viewHorse: 'Visa hästen',
      goToHorses: 'Till hästarna',
    },
    card2: {
      lastAnalysis: 'Senaste analysen',
      unknownHorse: 'Okänd häst',
      recently: 'nyligen',
      gait: 'Gångart',
      anomalies: 'Avvikelser',
      analyzeFirstVideo: 'Analysera din första video för att se resultatet här.',
      viewAnalysis: 'Visa analysen',
      goToAnalyses: 'Till analyserna',
    },
    card3: {
      title: 'Veckans häst',
      noHorseFoundTitle: 'Ingen veckans häst',
      noHorseFoundDescription: 'Ingen häst har valts den här veckan. Titta in snart igen!',
      visitSite: 'Besök vår webbplats',
    },
    videoTips: 'Videotips',
  },
} satisfies Dictionary;
