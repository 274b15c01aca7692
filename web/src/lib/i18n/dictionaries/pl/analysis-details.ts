import type { Dictionary } from '../../dictionary';

export default {
  analysisDetails: {
    errorCodes: {
      E_VIDEO_DOWNLOAD: 'Nie udało się odebrać filmu. Spróbuj wysłać go ponownie.',
      E_VIDEO_UNREADABLE: 'Nie udało się odczytać tego filmu. Spróbuj z innym filmem.',
      E_BACKGROUND_LOW_CONTRAST:
        'W części filmu koń zlewa się z tłem, więc nie da się wiarygodnie śledzić jego nóg. Nagraj ponownie na tle, które kontrastuje z koniem.',
      E_VIDEO_TOO_DARK:
        'Film jest zbyt ciemny, aby śledzić nogi konia. Nagraj ponownie w świetle dziennym lub w dobrze oświetlonym miejscu, tak aby koń i jego nogi były wyraźnie widoczne.',
      E_PASS_LEGS_UNCLEAR:
        'Nie udało się odróżnić lewych i prawych nóg konia w tym filmie, więc wyniki nie byłyby wiarygodne. Nagraj ponownie z głównym źródłem światła za sobą lub z boku, nie za koniem, tak aby strona zwrócona do kamery była dobrze oświetlona.',
      E_VIDEO_NO_STREAM: 'Ten plik nie zawiera filmu. Wybierz inny.',
      E_VIDEO_FPS_LOW: 'Liczba klatek filmu jest zbyt niska. Nagrywaj z prędkością 30 kl./s lub wyższą.',
      E_VIDEO_TOO_SHORT: 'Film jest zbyt krótki. Nagraj co najmniej 5 sekund.',
      E_VIDEO_TOO_LONG: 'Film jest zbyt długi. Przytnij go do 45 sekund lub mniej.',
      E_VIDEO_RES_LOW: 'Rozdzielczość filmu jest zbyt niska. Nagrywaj w HD (720p) lub wyższej.',
      E_VIDEO_CONVERT: 'Nie udało się przetworzyć tego filmu. Spróbuj z innym.',
      E_FRAMING_TOO_CLOSE:
        'Koń jest zbyt blisko kamery. Nagraj z koniem dalej, aby całe ciało było widoczne.',
      E_FRAMING_TOO_FAR:
        'Koń jest zbyt daleko od kamery. Nagraj z koniem bliżej, aby szczegóły ciała były widoczne.',
      E_PASS_VIDEO_SHORT: 'Film jest zbyt krótki do analizy. Nagraj dłuższy film.',
      E_PASS_INSUFFICIENT:
        'Nie udało się wykryć wystarczającej liczby części ciała. Upewnij się, że koń jest dobrze widoczny.',
      E_PASS_NO_HORSE: 'W filmie nie wykryto konia. Upewnij się, że koń jest widoczny.',
      E_PASS_NO_DIRECTION:
        'Nie udało się ustalić kierunku ruchu konia. Upewnij się, że koń przechodzi przez kadr.',
      E_PASS_DIRECTION_UNCLEAR: 'Nie udało się jednoznacznie ustalić kierunku ruchu konia.',
      E_PASS_SINGLE:
        'Wykryto tylko jedno przejście. Koń musi wejść z jednej strony, przejść i wyjść z drugiej, a potem wejść z powrotem z tej strony, przejść z powrotem i wyjść, aby sfilmować obie strony konia.',
      E_PASS_HORSE_STOPPED:
        'Wygląda na to, że koń zatrzymuje się podczas przejścia. Musi poruszać się bez zatrzymywania, dopóki nie opuści kadru.',
      E_PASS_SPEED_MISMATCH:
        'Wygląda na to, że koń porusza się innym chodem lub z inną prędkością w obu przejściach (na przykład stępem w jedną stronę i kłusem z powrotem). W obu przejściach musi utrzymać ten sam chód i tę samą prędkość.',
      E_PASS_LUNGING:
        'Wygląda na to, że koń porusza się po kole (na przykład na lonży): raz przechodzi blisko kamery, a raz daleko od niej. Nagraj dwa proste przejścia przed kamerą, w tej samej odległości, po jednym w każdym kierunku.',
      E_CONFIG_NOT_FOUND:
        'Coś poszło nie tak po naszej stronie. Spróbuj ponownie lub skontaktuj się z pomocą techniczną.',
      E_CONFIG_LOAD:
        'Coś poszło nie tak po naszej stronie. Spróbuj ponownie lub skontaktuj się z pomocą techniczną.',
      E_CONFIG_FIX:
        'Coś poszło nie tak po naszej stronie. Spróbuj ponownie lub skontaktuj się z pomocą techniczną.',
      E_DLC_PROCESSING: 'Nie udało się przeanalizować tego filmu. Spróbuj ponownie.',
      E_NO_CSV: 'Nie udało się ukończyć analizy. Spróbuj ponownie.',
      E_ANALYSIS_DATA: 'Nie udało się ukończyć analizy. Spróbuj ponownie.',
      E_UPLOAD: 'Nie udało się zapisać wyników analizy. Spróbuj ponownie.',
      E_UPLOAD_EMPTY: 'Nie zapisano żadnych wyników analizy. Spróbuj ponownie.',
      E_GPU_UNAVAILABLE: 'Wystąpił przejściowy problem. Spróbuj ponownie.',
      E_UPLOAD_RESULTS: 'Błąd podczas zapisywania wyników analizy. Spróbuj ponownie.',
      E_UNEXPECTED: 'Wystąpił nieoczekiwany błąd. Spróbuj ponownie lub skontaktuj się z pomocą techniczną.',
    },
    insights: {
      summaryTitle: 'Co mówi analiza',
      sectionTitles: {
        headBobbing: 'Wyniki dla głowy i miednicy',
        legReach: 'Wyniki dla amplitudy kończyn',
        joints: 'Wyniki dla kątów stawów',
      },
      askAi: 'Zapytaj AI',
      openTab: 'Zobacz szczegóły',
      actions: {
        newAnalysis: 'Nowa analiza',
        compare: 'Porównaj analizy',
      },
      yourHorse: 'Twój koń',
      legs: {
        leftFront: 'lewa przednia noga',
        rightFront: 'prawa przednia noga',
        leftHind: 'lewa tylna noga',
        rightHind: 'prawa tylna noga',
      },
      pairs: {
        front: 'przednie nogi',
        hind: 'tylne nogi',
        both: 'przednie i tylne nogi',
      },
      areas: {
        headBobbing: 'Głowa i miednica',
        legReach: 'Zasięg kończyn',
        joints: 'Kąty stawów',
      },
      head: {
        intro:
          'Koń, który odczuwa dyskomfort w nodze, stara się ją mniej obciążać: unosi głowę, gdy bolesna przednia noga dotyka ziemi, a jego miednica porusza się nierówno, gdy boli tylna noga. Tutaj porównujemy te ruchy między lewą a prawą stroną.',
        frontSound: '{name} niesie głowę równo na obu przednich nogach.',
        front: {
          moderate:
            '{name} unosi głowę nieco wyżej, gdy {leg} stoi na ziemi. Może to być oznaka dyskomfortu w tej nodze, ale nie jest to pewne: warto się temu przyjrzeć.',
          severe:
            '{name} wyraźnie wyżej unosi głowę, gdy {leg} stoi na ziemi. To typowa oznaka dyskomfortu w tej nodze: warto skonsultować to z lekarzem weterynarii.',
        },
        frontNoSide:
          '{name} niesie głowę nierówno między dwiema przednimi nogami, ale nie wiadomo, której nogi to dotyczy.',
        frontValue:
          'Różnica lewa–prawa: {diff}° w kącie głowa–kłąb ({leftValue}° przy podporze na lewej przedniej nodze, {rightValue}° przy podporze na prawej przedniej nodze).',
        frontDifference: 'Różnica lewa–prawa: {diff}° w kącie głowa–kłąb.',
        frontValuePct: 'Różnica lewa–prawa: {si}% zmiany kąta głowa–kłąb w każdym kroku.',
        verticalAgrees:
          'Ruch głowy w górę i w dół również wskazuje na tę samą nogę ({leg}), co czyni wynik wyraźniejszym.',
        verticalOther:
          'Ruch głowy w górę i w dół wskazuje raczej na inną nogę ({leg}): nagraj ponownie, aby zobaczyć, co się powtarza.',
        verticalOnly:
          'Widać to w ruchu głowy w górę i w dół, który wskazuje na nogę ({leg}); kąt głowa–kłąb pozostaje równy.',
        verticalEven: 'Za to ruch głowy w górę i w dół jest równy.',
        hindSound: 'Miednica porusza się równo na obu tylnych nogach.',
        hind: {
          moderate:
            'Miednica porusza się nieco mniej równo, gdy {leg} stoi na ziemi. Może to być oznaka dyskomfortu w tej nodze, ale nie jest to pewne: warto się temu przyjrzeć.',
          severe:
            'Miednica porusza się wyraźnie nierówno, gdy {leg} stoi na ziemi. To typowa oznaka dyskomfortu w tej nodze: warto skonsultować to z lekarzem weterynarii.',
        },
        hindValue: 'Różnica lewa–prawa: {si}% ruchu miednicy w górę i w dół.',
        hindImpact: 'Różnica pojawia się, gdy tylne kopyto dotyka ziemi.',
        hindPushOff: 'Różnica pojawia się, gdy tylne kopyto odpycha się od ziemi.',
        hindBoth:
          'Różnica pojawia się zarówno wtedy, gdy tylne kopyto dotyka ziemi, jak i wtedy, gdy się od niej odpycha.',
        hindConfirm:
          'Problemy tylnych nóg trudniej zauważyć niż przednich: obserwuj, jak {name} kłusuje po prostej, aby to potwierdzić.',
        hindWalk:
          'W stępie miednica porusza się mniej niż w kłusie: nagranie, na którym {name} kłusuje, lepiej pokazuje tylne nogi.',
      },
      compensation: {
        sameSide:
          'Wyniki ({front}, {hind}) leżą po tej samej stronie: jeden z nich może być sposobem, w jaki koń kompensuje drugi.',
        diagonal:
          'Wyniki ({front}, {hind}) leżą po przeciwnych stronach: bolesna tylna noga może sprawić, że głowa porusza się tak, jakby problem dotyczył przedniej nogi po drugiej stronie, i odwrotnie.',
      },
      reach: {
        intro:
          'Koń, który oszczędza nogę, często skraca krok: ta noga wykonuje mniejszy wymach i otwiera się mniej niż przeciwna. Tutaj porównujemy, jak daleko sięga każda noga, lewa z prawą.',
        frontEven: 'Przednie nogi sięgają mniej więcej tak samo daleko.',
        hindEven: 'Tylne nogi sięgają mniej więcej tak samo daleko.',
        uneven: {
          moderate:
            '{leg} sięga mniej daleko niż przeciwna noga (około {diff}° mniej). Koń może skracać krok po tej stronie, ale nie jest to pewne: warto się temu przyjrzeć.',
          severe:
            '{leg} sięga wyraźnie mniej daleko niż przeciwna noga, czyli {other} (około {diff}° mniej). Koń najprawdopodobniej skraca krok po tej stronie: warto skonsultować to z lekarzem weterynarii.',
        },
        values: 'Średnie otwarcie: lewa {leftValue}°, prawa {rightValue}°.',
        openingOther:
          'Otwarcie kroków wskazuje raczej na inną nogę ({leg}, około {diff}° mniej): nagraj ponownie, aby zobaczyć, co się powtarza.',
        swing: {
          front: {
            moderate:
              '{leg} wykonuje nieco mniejszy wymach do tyłu niż przeciwna noga (około {diff}° mniej). Koń może skracać krok po tej stronie, ale nie jest to pewne: warto się temu przyjrzeć.',
            severe:
              '{leg} wykonuje wyraźnie mniejszy wymach do tyłu niż przeciwna noga (około {diff}° mniej). Koń najprawdopodobniej skraca krok po tej stronie: warto skonsultować to z lekarzem weterynarii.',
          },
          hind: {
            moderate:
              '{leg} wykonuje nieco mniejszy wymach do przodu niż przeciwna noga (około {diff}° mniej). Koń może skracać krok po tej stronie, ale nie jest to pewne: warto się temu przyjrzeć.',
            severe:
              '{leg} wykonuje wyraźnie mniejszy wymach do przodu niż przeciwna noga (około {diff}° mniej). Koń najprawdopodobniej skraca krok po tej stronie: warto skonsultować to z lekarzem weterynarii.',
          },
          frontValues: 'Średni wymach do tyłu: lewa {leftValue}°, prawa {rightValue}°.',
          hindValues: 'Średni wymach do przodu: lewa {leftValue}°, prawa {rightValue}°.',
          hindTrot:
            'W kłusie wymach tylnych nóg do przodu najłatwiej porównać, dlatego ta różnica zasługuje na uwagę.',
        },
        noData: 'Nie było wystarczająco wielu wyraźnych kroków, aby porównać, jak daleko sięgają nogi.',
      },
      joints: {
        intro:
          'Każdy staw otwiera się i zamyka w każdym kroku. Porównujemy stawy lewej i prawej strony, biorąc pod uwagę, jak bardzo te kąty zwykle różnią się między dwoma nagraniami zdrowego konia.',
        noData:
          'Nie udało się porównać kątów stawów: trzeba nagrać obie strony konia, prowadząc go przed kamerą raz w każdym kierunku.',
        measured: 'Porównaliśmy, jak {name} zgina i prostuje stawy po lewej i po prawej stronie.',
        colours: 'Zielony oznacza zmienność w zwykłym zakresie, pomarańczowy – różnicę większą niż zwykle.',
        allUsual: 'Wszystkie różnice mieszczą się w zwykłej zmienności między nagraniami.',
        opensLess:
          '{joint} otwiera się mniej niż po przeciwnej stronie: o {diff}° mniej w najbardziej otwartej pozycji (po lewej {left}°, po prawej {right}°).',
        foldsLess:
          '{joint} zgina się mniej niż po przeciwnej stronie: o {diff}° mniej w najbardziej zgiętej pozycji (po lewej {left}°, po prawej {right}°).',
        rangeLess:
          '{joint} porusza się w mniejszym zakresie niż po przeciwnej stronie: o {diff}° mniej (po lewej {left}°, po prawej {right}°).',
        fetlockDrop:
          '{joint} obniża się pod obciążeniem inaczej niż po przeciwnej stronie: {diff}° różnicy w najniższym punkcie (po lewej {left}°, po prawej {right}°).',
        fetlockLift:
          '{joint} zgina się mniej niż po przeciwnej stronie, gdy kopyto jest unoszone: {diff}° różnicy (po lewej {left}°, po prawej {right}°).',
        seenBefore:
          'To więcej niż zwykła zmienność (około ±{range}°) i było to już widoczne ({dates}): to się powtarza.',
        beyondUsual:
          'To więcej niż zwykła zmienność między nagraniami (około ±{range}°): nagraj ponownie, jak {name} się porusza, aby sprawdzić, czy to się powtarza.',
        subjects: {
          left: {
            Shoulder: 'lewy staw barkowy',
            Elbow: 'lewy staw łokciowy',
            Carpus: 'lewy staw nadgarstkowy',
            FrontFetlock: 'lewy przedni staw pęcinowy',
            Hip: 'lewy staw biodrowy',
            Stifle: 'lewy staw kolanowy',
            Hock: 'lewy staw skokowy',
            HindFetlock: 'lewy tylny staw pęcinowy',
          },
          right: {
            Shoulder: 'prawy staw barkowy',
            Elbow: 'prawy staw łokciowy',
            Carpus: 'prawy staw nadgarstkowy',
            FrontFetlock: 'prawy przedni staw pęcinowy',
            Hip: 'prawy staw biodrowy',
            Stifle: 'prawy staw kolanowy',
            Hock: 'prawy staw skokowy',
            HindFetlock: 'prawy tylny staw pęcinowy',
          },
        },
      },
      notes: {
        quality:
          'Jakość wideo jest ograniczona: traktuj te wyniki orientacyjnie i, jeśli możesz, nagraj ponownie w lepszych warunkach.',
        qualityFewStrides:
          'Jakość wideo jest ograniczona i udało się zmierzyć tylko kilka kroków: traktuj te wyniki orientacyjnie i nagraj ponownie z większą liczbą wyraźnych kroków.',
        fewStrides:
          'Udało się zmierzyć tylko kilka kroków, więc wyniki są mniej wiarygodne: dłuższe nagranie daje wyraźniejszy obraz.',
        gait: {
          unknown: 'Nie rozpoznano chodu, dlatego zastosowano progi dla stępa.',
          other: 'Analiza jest przeznaczona dla stępa i kłusa: przy tym chodzie wyniki są mniej wiarygodne.',
        },
        oneDirection:
          'Konia nagrano tylko w jednym kierunku: aby porównać stawy obu stron, nagraj go, gdy przechodzi przed kamerą raz w każdym kierunku.',
      },
      report: {
        headNone: 'Głowa i miednica poruszają się równo: brak oznak kulawizny w tych ruchach.',
        headLegs: {
          moderate: 'Głowa i miednica wykazują wyraźną asymetrię, zgodną z kulawizną dotyczącą nóg: {legs}.',
          severe:
            '{name} wykazuje znaczną asymetrię głowy i miednicy, typową dla kulawizny dotyczącej nóg: {legs}.',
        },
        headLeg: {
          moderate:
            '{name} wykazuje w ruchu możliwą asymetrię dotyczącą nogi ({leg}): warto się temu przyjrzeć.',
          severe: '{name} wykazuje w ruchu znaczną asymetrię dotyczącą nogi ({leg}).',
        },
        headGeneric: '{name} porusza głową lub miednicą nierówno, ale nie wskazuje to na konkretną nogę.',
        reachNone: 'Nogi sięgają mniej więcej tak samo daleko po obu stronach.',
        reachNoData: 'Nie było wystarczająco wielu wyraźnych kroków, aby porównać, jak daleko sięgają nogi.',
        reach: {
          moderate: '{pairs} sięgają nieco mniej daleko po jednej stronie: warto się temu przyjrzeć.',
          severe: '{pairs} sięgają wyraźnie mniej daleko po jednej stronie.',
        },
        jointsRepeat:
          'Kąty stawów: różnica lewa–prawa większa niż zwykle była już widoczna ({dates}): powtarza się, więc to wyraźny wynik.',
        jointsBeyond:
          'Kąty stawów: {name} wykazuje niektóre różnice lewa–prawa większe niż zwykła zmienność między nagraniami.',
        jointsUsual: 'Kąty stawów: różnice lewa–prawa mieszczą się w zwykłej zmienności między nagraniami.',
        jointsNeutral: 'Te pomiary stawów są pokazane informacyjnie, bez oceny.',
        historyHead: 'Podobny wynik dotyczący głowy był już widoczny: {dates}.',
        historyPelvis: 'Podobny wynik dotyczący miednicy był już widoczny: {dates}.',
        historyReachFront: 'Podobny wynik dotyczący zasięgu przednich nóg był już widoczny: {dates}.',
        historyReachHind: 'Podobny wynik dotyczący zasięgu tylnych nóg był już widoczny: {dates}.',
      },
      cross: {
        headEvenOtherUneven:
          'W tej analizie głowa i miednica poruszają się równo, ale inne części wykazują różnice ({areas}): warto przyjrzeć się także im.',
        reachEvenHeadUneven:
          'Nogi sięgają równo, ale głowa i miednica wykazują różnicę: zajrzyj także do tej części.',
        reachUnevenHeadEven:
          'Głowa i miednica poruszają się równo, ale zasięg nóg się różni: krótszy krok może się pojawić, zanim zdradzi go głowa lub miednica.',
        otherUneven:
          'Nogi sięgają równo, ale inne części wykazują różnice ({areas}): warto przyjrzeć się także im.',
        sectionEven: 'Nic w tej części nie wskazuje na problem, a pozostałe części też są równe.',
      },
      curiosity: {
        title: 'Czy wiesz, że…?',
        headBobbing: {
          one: 'Lekarze weterynarii od dawna obserwują głowę, aby rozpoznać bolesną przednią nogę: głowa unosi się, gdy bolesna noga dotyka ziemi, i opada, gdy robi to zdrowa.',
          two: 'Koń z bolesną tylną nogą też może kiwać głową, jakby bolała go przednia noga: dlatego głowę i miednicę ocenia się razem.',
          three:
            'Małe asymetrie są częste nawet u koni, które nie kuleją: najważniejsze jest to, jak są duże i czy się powtarzają.',
        },
        legReach: {
          one: 'Skracanie kroku to jeden ze sposobów, w jaki koń chroni bolesną nogę: noga spędza mniej czasu daleko od ciała.',
          two: 'Podłoże, kucie i tempo zmieniają to, jak daleko sięga koń: najlepiej porównuje się nagrania zrobione w podobnych warunkach.',
          three:
            'Przednie nogi dźwigają około 60% masy konia, co jest jednym z powodów, dla których problemy przednich nóg są częstsze.',
        },
        joints: {
          one: 'Staw pęcinowy obniża się pod ciężarem konia przy każdym kroku, tym bardziej, im większy ciężar dźwiga noga.',
          two: 'Staw skokowy i staw kolanowy konia są ze sobą sprzężone: gdy jeden się zgina, drugi zgina się razem z nim.',
          three:
            'Kąty mierzone na wideo nigdy nie są dokładnie takie same po obu stronach: dlatego każdą różnicę porównuje się ze zwykłą zmiennością między nagraniami.',
        },
      },
      nextSteps: {
        vet: '{name} wymaga badania weterynaryjnego: zalecamy wizytę u lekarza weterynarii i pokazanie mu tej analizy.',
        vetTwo:
          'Wizyta lekarza weterynarii to dobry pomysł: pokaż mu tę analizę, aby mógł sprawdzić, jak {name} się porusza.',
        vetThree:
          '{name} potrzebuje badania: umów wizytę u lekarza weterynarii i weź ze sobą tę analizę, która pomoże ukierunkować badanie.',
        rescan: 'Nagraj nową analizę za kilka dni, aby sprawdzić, czy różnica się powtarza.',
        repeatFindings:
          'Powtarzaj analizę co jakiś czas: kolejne nagrania, na których {name} się porusza, pokażą, czy te wyniki się zmieniają.',
        repeatEven:
          'Powtarzaj analizę od czasu do czasu: zapis tego, jak {name} porusza się równo, pomaga wcześnie zauważyć zmiany.',
        conditions: {
          alsoWarm:
            'Nagranie powstało przed rozgrzewką: nagraj, jak {name} porusza się po rozgrzewce, aby sprawdzić, czy różnica się utrzymuje.',
          alsoCold:
            'Nagranie powstało po rozgrzewce: nagraj, jak {name} porusza się przed rozgrzewką, aby sprawdzić, czy różnica jest obecna od początku.',
          alsoHard:
            'Nagrano na miękkim podłożu: nagranie na twardym podłożu może pokazać różnice, które miękkie podłoże ukrywa.',
          alsoSoft:
            'Nagrano na twardym podłożu: nagranie na miękkim podłożu pokaże, czy podłoże ma znaczenie.',
          afterBlock:
            'Nagrano po blokadzie nerwowej: porównaj z nagraniem sprzed blokady, aby zobaczyć, co się zmieniło.',
          afterFlexion:
            'Nagrano po próbie zgięciowej: porównaj z nagraniem sprzed próby, aby zobaczyć, co się zmieniło.',
          shoeingFresh:
            '{name} ma świeże podkucie: nowe nagranie za kilka tygodni pokaże, czy ruch się ustabilizuje.',
          shoeingDue: '{name} wymaga ponownego kucia: nagranie po kuciu pokaże, czy ruch się zmienia.',
          allGood:
            '{name} porusza się równo: dodanie do tej analizy podłoża i rozgrzewki ułatwi późniejsze porównania.',
          add: 'Dodaj do tej analizy warunki nagrania (podłoże i rozgrzewka): pomagają one zinterpretować różnice i porównywać kolejne analizy.',
        },
      },
    },
    title: 'Analiza konia {name} z {date}',
    description: 'Przeglądaj analizę i zarządzaj nią',
    loadFailed: 'Nie udało się wczytać analizy. Mogła zostać usunięta lub nie jest już Tobie udostępniona.',
    analysisInfo: 'Informacje o analizie',
    analysisInfoDescription: 'Szczegóły i wiarygodność',
    loadingVideo: 'Ładowanie wideo...',
    videoUnavailable: 'Wideo chwilowo niedostępne. Spróbuj ponownie później.',
    videoError: 'Nie udało się wczytać wideo. Spróbuj odświeżyć stronę.',
    videoDownloadStarting: 'Rozpoczynanie pobierania wideo...',
    videoWait: 'Poczekaj, aż wideo się wczyta',
    loadNow: 'Wczytaj teraz',
    warnings: {
      title: 'Ostrzeżenie analizy',
      default:
        'Ograniczona jakość analizy: wykryto bardzo mało kroków. Wyniki mogą być niewiarygodne z powodu zbyt małej ilości danych o ruchu.',
    },
    medicalDisclaimer: {
      title: 'Zastrzeżenie medyczne',
      description:
        'Pelmora nie jest narzędziem diagnostycznym. Wyniki mają charakter wyłącznie informacyjny i nie zastępują porady weterynarza.',
    },
    tabs: {
      general: 'Ogólne',
      head: 'Kulawizna',
      headBobbing: 'Kulawizna',
      legAngles: 'Amplituda kończyn',
      anglesPerTime: 'Kąty stawów',
    },
    cardBadge: {
      notJudged: 'Niezmierzone',
      anomaliesDetected: 'Wykryto nieprawidłowości',
      noIssues: 'Brak problemów',
      measuredOnly: 'Zmierzone',
    },
    legLegend: {
      fine: 'Nic nie znaleziono',
      finding: 'Wynik (żółty, pomarańczowy, czerwony: jak wyraźny)',
      grey: 'Niezmierzone w tym filmie',
    },
    greyReason: {
      noData: 'Szare kończyny: ten film nie pokazuje dość wyraźnych kroków tej kończyny, by ją ocenić.',
      oneDirection:
        'Kąty stawów są szare: koń porusza się tylko w jednym kierunku, więc nie da się porównać strony lewej i prawej. Nagraj go w obu kierunkach.',
    },
    general: {
      title: 'Podsumowanie ogólne i nieprawidłowości',
      description: 'Zobacz ogólną analizę konia {name} i podsumowanie wykrytych nieprawidłowości.',
    },
    tabHeaders: {
      headBobbing: {
        title: 'Kiwanie głowy i miednicy',
        description: 'Nierówne kiwanie może wskazywać na kulawiznę przednią lub tylną.',
      },
      legAngles: {
        title: 'Amplituda kończyn',
        description: 'Wyraźna różnica może wskazywać na ograniczony zakres ruchu.',
      },
      anglesPerTime: {
        title: 'Kąty stawów',
        description:
          'Jak stawy konia {name} otwierają się i zamykają w czasie kroku, w porównaniu strony lewej i prawej.',
      },
    },
    dataUnavailable:
      'Szczegółowe dane analizy są niedostępne. Dane wykresów są dostępne tylko dla lokalnych plików analizy.',
    headBobbing: {
      title: 'Kiwanie przodu (głowa)',
      description:
        'Ten wykres śledzi ruch głowy i przednich kopyt. Kiwanie głową może wskazywać na kulawiznę przednią.',
      walkWarningTitle: 'Analiza wykonana w stępie',
      walkWarningDesc:
        'Kulawiznę łatwiej wykryć w kłusie. Nagraj konia w kłusie i utwórz nową analizę, aby uzyskać dokładniejsze wyniki.',
    },
    croupBobbing: {
      title: 'Kiwanie tyłu (zad)',
      description:
        'Ta część analizuje pionowy ruch zadu (miednicy) i tylnych kopyt. Asymetryczny ruch miednicy może wskazywać na kulawiznę tylną.',
      detected: 'Wykryto kiwanie tyłu',
      noDetected: 'Nie wykryto kiwania tyłu',
      noDetectedDesc: 'Analiza pokazuje prawidłowy ruch miednicy bez nieregularności.',
      walkWarningTitle: 'Analiza wykonana w stępie',
      walkWarningDesc:
        'Kulawiznę łatwiej wykryć w kłusie. Nagraj konia w kłusie i utwórz nową analizę, aby uzyskać dokładniejsze wyniki.',
    },
    anomalies: {
      pelvic_asymmetry: 'Asymetria ruchu miednicy',
    },
    hindSide: {
      left: 'lewa tylna',
      right: 'prawa tylna',
    },
    legAngles: 'Rozwarcie kroku',
    legAnglesDesc: 'Jak szeroko otwiera się cyrkiel między kopytami, gdy każda kończyna jest z przodu.',
    angleAsymmetryDetected: 'Wykryto asymetrię kątów',
    frontLegsAnalysis: 'Różnica kończyn przednich',
    hindLegsAnalysis: 'Różnica kończyn tylnych',
    noAngleIrregularitiesDetected: 'Brak nieregularności kątów',
    noAngleIrregularitiesDetectedDesc: 'Analiza pokazuje prawidłowe kąty stawów bez nieregularności.',
  },
} satisfies Dictionary;
