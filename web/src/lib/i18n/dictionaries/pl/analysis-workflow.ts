import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'Przygotowywanie filmu do wysłania...',
    completed: 'Analiza zakończona pomyślnie!',
    processingResults: 'Analiza zakończona! Przetwarzanie wyników...',
    queued: 'Twoja analiza wkrótce się rozpocznie...',
  },
  analysis: {
    progressMessage0: 'Wysyłanie filmu...',
    progressMessage1: 'Wysyłanie filmu...',
    progressMessage2: 'Analizowanie filmu...',
    analysisFailedDesc: 'Nie udało się ukończyć analizy tego filmu.',
    analysisFailedToast: 'Analiza nie powiodła się ❌',
    analysisComplete: 'Analiza zakończona',
    completedWithWarnings: 'zakończona z ostrzeżeniami',
    completedSuccessfully: 'zakończona pomyślnie',
    analysisCompleted: 'Analiza zakończona!',
    analysisCompletedDesc: 'Twoja analiza została {status}.',
    sendingNow: 'Wysyłanie…',
  },
  analysisWizard: {
    queuedSendNow: 'Spróbuj wysłać teraz',
  },
  analyses: {
    queuedTitle: 'Czeka na wysłanie',
    queuedHint: 'Zapisany na tym telefonie, zostanie wysłany automatycznie przy dobrym połączeniu',
  },
  analysisBusy: {
    deleteVideo: 'Usuń film',
    confirmDeleteTitle: 'Usunąć niewysłany film?',
    confirmDeleteDesc:
      'Zapisany film zostanie usunięty, a ta analiza nie zostanie wykonana. Tej operacji nie można cofnąć.',
    deleted: 'Film usunięty',
    runningTitle: 'Analiza jest już w toku',
    runningDesc: 'Nową możesz rozpocząć, gdy ta się zakończy.',
    runningAlertTitle: 'Analiza w toku',
    runningAlertDesc: 'Otrzymasz powiadomienie, gdy będzie gotowa.',
    openAnalysis: 'Otwórz analizę',
    unsentTitle: 'Film czeka na wysłanie',
    unsentDesc: 'Zanim rozpoczniesz nową analizę, wyślij lub usuń zapisany film.',
    unsentAlertDesc:
      'Jest zapisany na tym telefonie i zostanie wysłany automatycznie przy dobrym połączeniu.',
    unsentElsewhereDesc:
      'Wysyłanie się rozpoczęło, ale nie zakończyło, a filmu nie ma na tym telefonie. Usuń go, aby rozpocząć nową analizę.',
  },
  deleteAnalysisDialog: {
    cancel: 'Anuluj',
    delete: 'Usuń',
    deleting: 'Usuwanie...',
    error: 'Nie udało się usunąć analizy. Spróbuj ponownie.',
  },
  keptVideos: {
    listTitle: 'Zachowane na później',
    listHint: 'Sprawdzone na tym telefonie, jeszcze niewysłane. Otwórz jeden, aby go przeanalizować.',
    notSent: 'Niewysłany',
  },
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
  },
  common: {
    cancel: 'Anuluj',
  },
} satisfies Dictionary;
