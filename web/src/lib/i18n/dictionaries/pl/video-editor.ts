import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    title: 'Przytnij wideo',
    description:
      'Wybierz fragment wideo, na którym widać konia. Możesz też wyciąć środkowy fragment, w którym koń wychodzi z kadru.',
    auto: {
      description: 'Pelmora automatycznie przygotowuje Twoje wideo.',
    },
    tooLarge:
      'Plik wideo jest za duży (maks. 500MB). Nagrywaj krótsze klipy lub skompresuj wideo przed wysłaniem.',
    loadFailed: 'Nie udało się wczytać wideo',
    unsupportedTitle: 'Nieobsługiwany format wideo',
    unsupportedDesc: 'Ten format wideo nie jest obsługiwany. Użyj innego wideo.',
    processFailed: 'Nie udało się przetworzyć wideo',
    noVideo: 'Nie wczytano wideo',
    tooShort: 'Wideo musi trwać co najmniej 2 sekundy',
    keepFailed: 'Nie udało się zachować wideo. Spróbuj ponownie.',
    preparing: 'Przygotowywanie wideo…',
    preparingDesc: 'Trwa wstępna analiza: szukanie dwóch przejść i sprawdzanie wideo.',
    processing: 'Przetwarzanie wideo...',
    processingDesc: 'Przycinanie wideo i usuwanie dźwięku przed wysłaniem. To może chwilę potrwać...',
    checking: 'Sprawdzanie wideo',
    checkingDesc: 'Szukanie konia, sprawdzanie kadru i kierunku przejść…',
    fps: '{fps} kl./s',
    autoUnavailable:
      'Automatyczne przygotowanie jest teraz niedostępne. Wybierz ręcznie fragment wideo z dwoma przejściami.',
    adjustingBanner: 'Ręcznie poprawiasz automatyczny wybór.',
    backToAuto: 'Wróć do automatycznego wyboru',
    timeline: 'Zachowywany fragment wideo',
    cutManually: 'Przytnij ręcznie',
    cutMiddle: 'Wytnij środkowy fragment',
    removeCut: 'Usuń cięcie',
    confirm: 'Potwierdź i kontynuuj',
    editAgain: 'Edytuj ponownie',
    recordNew: 'Nagraj nowe wideo',
    chooseAnother: 'Wybierz inne wideo',
    keepForLater: 'Zachowaj na później',
    delete: 'Usuń',
    continueAnyway: 'Kontynuuj mimo to',
    result: {
      failed: 'Wideo trzeba poprawić, zanim przejdziesz dalej',
      selectedPart: 'Wybrany fragment: {start} – {end}',
      selectedPartWithCut:
        'Wybrany fragment: {start} – {end}, bez {cutStart} – {cutEnd}, gdzie koń jest poza kadrem',
      qualityFailed:
        'To wideo jest za krótkie lub ma za niską jakość, aby je przeanalizować. Edytuj je lub nagraj nowe.',
    },
    checkError: {
      title: 'Nie udało się sprawdzić wideo',
      body: 'Nie udało nam się sprawdzić tego wideo. Możesz kontynuować mimo to, ale jeśli koń nie jest dobrze w kadrze, analiza może się nie udać.',
    },
  },
} satisfies Dictionary;
