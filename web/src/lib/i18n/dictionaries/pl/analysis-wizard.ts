import type { Dictionary } from '../../dictionary';

export default {
  analysisWizard: {
    queuedSendNow: 'Spróbuj wysłać teraz',
    step1Label: 'Wybierz konia',
    step2Label: 'Dodaj wideo',
    preAnalysisLabel: 'Wstępna analiza',
    step3Label: 'Analiza',
    step1Title: 'Wybierz konia do analizy',
    step1Description: 'Wybierz ze swojej listy konia, którego chcesz przeanalizować.',
    step2Title: 'Dodaj wideo konia {name}',
    step2Description: 'Nagraj lub prześlij wideo',
    addVideoFirst: 'Najpierw nagraj lub prześlij wideo',
    videoQualityBlocked: 'Tego wideo nie można przeanalizować: zobacz sprawdzenia powyżej',
    preAnalysisTitle: 'Wstępna analiza wideo',
    step3Title: 'Analiza w toku',
    queuedPageTitle: 'Czeka na wysłanie',
    queuedTitle: 'Wideo zapisane, czeka na lepsze połączenie',
    queuedDesc:
      'Nie udało się dokończyć wysyłania wideo, prawdopodobnie z powodu słabego połączenia. Nic nie zginęło: jest zapisane na tym telefonie.',
    queuedWhen:
      'Zostanie wysłane automatycznie, gdy tylko połączenie będzie dobre, a Pelmora będzie otwarta, lub przy następnym otwarciu aplikacji. Otrzymasz powiadomienie, gdy analiza będzie gotowa.',
    queuedGoToAnalyses: 'Przejdź do analiz',
    timeLeftMinutes: 'zostało ~{minutes} min',
    timeLeftSeconds: 'zostało ~{seconds} s',
    slowConnectionTitle: 'Wolne połączenie',
    retryingConnectionDesc:
      'Połączenie zostało przerwane: ponawianie. Nie zamykaj Pelmory; jeśli połączenie nie wróci, wideo zostanie zapisane i wysłane później.',
    slowConnectionDesc:
      'Wysyłanie trwa dłużej niż zwykle. Nie zamykaj Pelmory: jeśli połączenie zostanie przerwane, wideo zostanie zapisane i wysłane później.',
    step3CanLeaveDesktop:
      'Twoje wideo zostało przesłane. Możesz teraz przeglądać inne strony aplikacji. Otrzymasz powiadomienie w aplikacji, gdy analiza będzie gotowa, albo możesz poczekać tutaj.',
    step3KeepOpen: 'Nie zamykaj aplikacji, gdy przesyłamy Twoje wideo. To potrwa tylko chwilę.',
    uploadingVideo: 'Wysyłanie wideo… {percent}%',
  },
} satisfies Dictionary;
