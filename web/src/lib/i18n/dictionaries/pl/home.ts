import type { Dictionary } from '../../dictionary';

export default {
  home: {
    title: 'Strona główna',
    subtitle: 'Twoje konie, ostatnia analiza i nowości ze społeczności w jednym miejscu',
    startGuide: 'Uruchom przewodnik',
    analyzedOn: 'przeanalizowano',
    blogDescription: 'Porady o ruchu, pielęgnacji i treningu z naszego bloga.',
    openBlog: 'Otwórz bloga',
    card1: {
      horseInEvidence: 'Koń w centrum uwagi',
      years: 'lat',
      breed: 'Rasa',
      age: 'Wiek',
      color: 'Maść',
      gender: 'Płeć',
      addFirstHorse: 'Dodaj pierwszego konia, aby zobaczyć go tutaj.',
      viewHorse: 'Zobacz konia',
      goToHorses: 'Przejdź do koni',
    },
    card2: {
      lastAnalysis: 'Ostatnia analiza',
      unknownHorse: 'Nieznany koń',
      recently: 'niedawno',
      gait: 'Chód',
      anomalies: 'Nieprawidłowości',
      analyzeFirstVideo: 'Przeanalizuj pierwsze nagranie, aby zobaczyć tutaj wynik.',
      viewAnalysis: 'Zobacz analizę',
      goToAnalyses: 'Przejdź do analiz',
    },
    card3: {
      title: 'Koń tygodnia',
      noHorseFoundTitle: 'Brak konia tygodnia',
      noHorseFoundDescription: 'W tym tygodniu nie wybrano jeszcze konia. Zajrzyj wkrótce!',
      visitSite: 'Odwiedź naszą stronę',
    },
    videoTips: 'Porady wideo',
  },
} satisfies Dictionary;
