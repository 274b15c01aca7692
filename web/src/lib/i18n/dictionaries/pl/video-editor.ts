import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    validation: {
      warnings: 'Uwaga przed kontynuowaniem',
      passed: 'Wideo wygląda dobrze',
      allGood: 'Nie wykryto problemów.',
      error: {
        multipleHorses:
          'Wygląda na to, że w filmie może być więcej niż jeden koń. Nagraj tylko konia, którego chcesz przeanalizować, bez innych koni w kadrze.',
        cameraFollowingOrStationary:
          'Wygląda na to, że koń pozostaje prawie w tym samym miejscu: kamera może podążać za koniem albo koń nie przechodzi przez kadr bokiem. Trzymaj kamerę nieruchomo (zalecany statyw) i nagraj dwa proste przejścia przed nią.',
        cameraMoved:
          'Wygląda na to, że kamera porusza się podczas nagrywania: obraca się lub przesuwa względem pozycji początkowej. Trzymaj telefon nieruchomo przez cały film: najlepiej sprawdzi się uchwyt lub statyw, ale pewne trzymanie w dłoni też wystarczy.',
        horseClippedTop:
          'Wygląda na to, że koń jest ucięty u góry w {percent}% klatek. Zostaw trochę więcej miejsca nad koniem.',
        horseClippedBottom:
          'Wygląda na to, że koń jest ucięty u dołu w {percent}% klatek. Zostaw trochę więcej miejsca pod koniem.',
        trimStartsInside:
          'Wygląda na to, że film zaczyna się, gdy koń jest już w kadrze. Zacznij nagrywać, zanim koń wejdzie: musi wejść z jednej strony, wyjść z drugiej, a potem wrócić i znowu wyjść.',
        trimEndsInside:
          'Wygląda na to, że film kończy się, gdy koń jest jeszcze w kadrze. Nagrywaj, dopóki koń po powrocie w przeciwnym kierunku nie wyjdzie z kadru.',
        passDidntEnterFromEdge:
          'Wygląda na to, że jedno przejście zaczyna się, gdy koń jest już blisko środka kadru. Każde przejście musi się zaczynać od wejścia konia od krawędzi kadru.',
        passDidntExitFromEdge:
          'Wygląda na to, że jedno przejście kończy się, zanim koń wyjdzie z kadru. Każde przejście musi się kończyć wyjściem konia po przeciwnej stronie kadru.',
        horseStoppedDuringPass:
          'Wygląda na to, że koń zatrzymuje się podczas przejścia. Musi poruszać się bez zatrzymywania, dopóki nie wyjdzie z kadru.',
        noDirectionalPass:
          'Wygląda na to, że brakuje przejść w obu kierunkach. Koń musi wejść z jednej strony i wyjść z drugiej, a potem wrócić z tej strony i wyjść, aby nagrać oba boki konia.',
        singlePass:
          'Wygląda na to, że jest tylko jedno wyraźne przejście. Po wyjściu koń musi wrócić z tej samej strony, przejść z powrotem i wyjść, aby nagrać także jego drugi bok.',
        noCompletePasses:
          'Nie udało się znaleźć dwóch pełnych przejść. Koń musi wejść z jednej strony, przejść i wyjść z drugiej, a potem wrócić z tej strony, przejść z powrotem i wyjść: w ten sposób zostaną nagrane oba boki konia.',
        mountingHorseUnsupported:
          'Wygląda na to, że ktoś siedzi na koniu lub na nim jedzie. Analiza konia pod jeźdźcem nie jest jeszcze obsługiwana. Nagraj konia poruszającego się swobodnie lub prowadzonego w ręku, bez jeźdźca.',
        lungingUnsupported:
          'Wygląda na to, że koń porusza się na lonży lub po okręgu, zbliżając się do kamery i oddalając od niej. Ten rodzaj ruchu nie jest jeszcze obsługiwany. Zamiast tego nagraj dwa proste przejścia przed kamerą: jedno z lewej na prawą i jedno z prawej na lewą, lub odwrotnie.',
        depthMovementUnsupported:
          'Wygląda na to, że koń porusza się głównie w stronę kamery i od niej, mocno zmieniając wielkość. Zamiast tego nagraj konia z boku, w dwóch prostych przejściach przed kamerą: jednym z lewej na prawą i jednym z prawej na lewą, lub odwrotnie.',
        tooManyPasses:
          'Wygląda na to, że liczba pełnych przejść wynosi {count}. Na razie użyj tylko 2 prostych przejść, po jednym w każdym kierunku.',
        passesSameDirection:
          'Wygląda na to, że oba przejścia są w tym samym kierunku. Drugie przejście musi być w przeciwnym kierunku: koń wraca z tej strony, z której wyszedł, aby nagrać jego drugi bok.',
        cameraNotLevel:
          'Wygląda na to, że podczas przejścia koń wyraźnie przesuwa się w górę lub w dół kadru. Trzymaj kamerę bardziej poziomo i wybierz jak najbardziej płaską trasę.',
        backgroundLowContrast:
          'Od {start} do {end} koń zlewa się z tłem: jego maść ma ten sam kolor co to, co jest za nim, więc nie da się wiarygodnie śledzić jego nóg. Nagraj ponownie na tle kontrastującym z koniem, na przykład ściany lub ogrodzenia w innym kolorze.',
        videoTooDark:
          'Wygląda na to, że film jest zbyt ciemny: koń i jego nogi nie wyróżniają się wystarczająco, by można je było wiarygodnie śledzić. Nagraj ponownie przy świetle dziennym lub w dobrze oświetlonym miejscu.',
      },
      warning: {
        backgroundLowContrast:
          'Od {start} do {end} tło za koniem ma kolor jego maści, więc śledzenie konia może być trudne. Jeśli możesz, nagrywaj na tle kontrastującym z koniem.',
        horseRarelyVisible:
          'Wygląda na to, że koń jest widoczny tylko w {percent}% klatek. Nagraj krótki film: zacznij tuż przed wejściem konia i zakończ, gdy wróci w przeciwnym kierunku i wyjdzie z kadru.',
        cameraShaky:
          'Wygląda na to, że film jest roztrzęsiony: kamera porusza się podczas nagrywania. Oprzyj telefon o coś stabilnego lub użyj statywu, aby pomiary były dokładniejsze.',
        oftenTooFar: 'Wygląda na to, że koń jest trochę za daleko w {percent}% klatek. Podejdź nieco bliżej.',
        oftenTooClose:
          'Wygląda na to, że koń jest trochę za blisko w {percent}% klatek. Odsuń się nieco dalej.',
        personOverlappingHorse:
          'Wygląda na to, że ktoś zasłania konia. Postaraj się, by z perspektywy kamery osoba znajdowała się za koniem, tak aby sylwetka konia pozostała wyraźna.',
        passesSpeedMismatch:
          'Wygląda na to, że oba przejścia mają różną prędkość (około {ratio}×). Postaraj się utrzymać podobną prędkość w obu kierunkach.',
        passesDifferentGait:
          'Wygląda na to, że koń porusza się innym chodem lub z inną prędkością w obu przejściach (na przykład stępem w jedną stronę i kłusem z powrotem). Musi utrzymać ten sam chód i tę samą prędkość w obu przejściach.',
        inconsistentSpeed:
          'Wygląda na to, że prędkość konia zmienia się podczas przejścia. Postaraj się utrzymać bardziej stałą prędkość, dopóki koń nie wyjdzie z kadru.',
      },
      info: {
        bothDirectionsDetected: 'Wykryto dwa przejścia w przeciwnych kierunkach.',
      },
      errorBody:
        'Nie udało się sprawdzić tego filmu. Możesz mimo to kontynuować, ale jeśli koń nie jest dobrze wykadrowany, analiza może się nie udać.',
    },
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
