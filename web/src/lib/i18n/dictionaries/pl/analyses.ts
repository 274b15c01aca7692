import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    analyzeNewVideo: 'Analizuj nowe wideo',
    description: 'Przeglądaj analizy swoich koni',
    queuedTitle: 'Czeka na wysłanie',
    queuedHint: 'Zapisany na tym telefonie, zostanie wysłany automatycznie przy dobrym połączeniu',
    analysesTable: {
      openMenu: 'Otwórz menu',
      viewDetails: 'Zobacz szczegóły analizy',
      delete: 'Usuń analizę',
      header: {
        analysisFailedOnlyDesc: 'Ta analiza nie powiodła się, a wyniki są niedostępne.',
        analysisProcessingDesc: 'Ta analiza jest nadal przetwarzana. Sprawdź ponownie za kilka minut.',
        analysisProcessing: 'Analiza w toku',
        noResults: 'Brak wyników',
        searchBarMobile: 'Szukaj...',
        searchBarDesktop: 'Szukaj analiz...',
        date: 'Data',
        horse: 'Koń',
        duration: 'Czas trwania',
        gait: 'Chód',
        anomalies: 'Anomalie',
        status: 'Status',
        quality: 'Jakość',
        actions: 'Akcje',
        detected: 'Wykryto',
        notDetected: 'Nie wykryto',
      },
    },
    gaits: {
      walk: 'Stęp',
      trot: 'Kłus',
      canter: 'Galop',
      gallop: 'Cwał',
      unknown: 'Nieznany',
    },
    title: 'Analizy',
  },
} satisfies Dictionary;
