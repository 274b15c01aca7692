import type { Dictionary } from '../../dictionary';

export default {
  analysis: {
    analysisFailed: 'Analiza nie powiodła się',
    analysisInProgressLabel: 'Analiza w toku',
    clickToUpload: 'Kliknij, aby przesłać wideo',
    editing: 'Edycja wideo...',
    inProgressWait: 'Trwa już inna analiza. Poczekaj, aż się zakończy, zanim rozpoczniesz nową.',
    initializing: 'Uruchamianie analizy...',
    progress: 'Postęp analizy',
    progressWait: 'To może potrwać kilka minut, zależnie od długości i złożoności wideo...',
    unexpectedError: 'Podczas analizy wystąpił nieoczekiwany błąd.',
    videoQuality: {
      allGood: 'Wideo spełnia wszystkie wymagania jakości',
      issuesFound: 'Wideo nie spełnia wymagań jakości',
      duration: 'Czas trwania',
      resolution: 'Rozdzielczość',
    },
  },
  analysisComponents: {
    conditions: {
      title: 'Warunki nagrania',
      whileProcessing:
        'Analiza jest przetwarzana online i może chwilę potrwać. W międzyczasie dodaj szczegóły tej analizy:',
    },
  },
  analysisWizard: {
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
  },
  common: {
    remove: 'Usuń',
  },
  errors: {
    horseDataNotLoaded: 'Nie wczytano danych konia',
    videoEditorLoadFailed: 'Nie udało się wczytać edytora wideo',
    videoSaveFailed: 'Nie udało się zapisać przetworzonego wideo',
  },
  home: {
    videoTips: 'Porady wideo',
  },
  horseToAnalyze: {
    loadFailed: 'Nie udało się wczytać Twoich koni. Spróbuj ponownie.',
  },
  keptVideos: {
    keptToast: 'Wideo zachowane na tym telefonie. Znajdziesz je w Analizach, gdy zechcesz je przeanalizować.',
  },
} satisfies Dictionary;
