import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Wskazówka {current} z {total}',
    bntPrev: 'Wstecz',
    bntNext: 'Dalej',
    bntStart: 'Zaczynamy',
    bntRestart: 'Uruchom przewodnik od nowa',
    title: 'Pierwsze kroki z Pelmora',
    stepProgress: 'Krok {current} z {total}',
    welcome: {
      title: 'Witaj w Pelmora!',
      description:
        'Pelmora dba o Twoje konie: analiza ruchu na podstawie filmu, dziennik zdrowia i asystent AI, który zna Twoje konie. Ta krótka prezentacja wszystko Ci pokaże.',
    },
    horses: {
      title: 'Zarządzaj swoimi końmi',
      description:
        'Dodaj każdego konia ze zdjęciem, rasą i szczegółami. Wszystko, co zapiszesz, jest przechowywane osobno dla każdego konia.',
    },
    createAnalysis: {
      title: 'Utwórz analizę ruchu',
      description:
        'Nagraj konia w stępie lub kłusie i prześlij film. Pelmora mierzy ruch i szuka nieregularności.',
    },
    results: {
      title: 'Przeglądaj wyniki',
      description:
        'Zobacz symetrię każdej kończyny, najważniejsze wartości i oznaczony film wraz z wyjaśnieniem, co oznaczają.',
    },
    compare: {
      title: 'Porównuj w czasie',
      description:
        'Zestaw analizy obok siebie, aby zobaczyć, jak zmienia się Twój koń po leczeniu, treningu lub przerwie.',
    },
    diary: {
      title: 'Dziennik i przypomnienia',
      description:
        'Zapisuj wizyty weterynarza, terminy u kowala, żywienie i koszty oraz otrzymuj przypomnienia o tym, co nadchodzi.',
    },
    files: {
      title: 'Pliki czytane przez AI',
      description:
        'Zapisuj raporty weterynaryjne, zdjęcia RTG i faktury. Pelmora AI czyta każdy plik, nadaje mu czytelną nazwę i zapisuje jego daty.',
    },
    aiChat: {
      title: 'Rozmawiaj z Pelmora AI',
      description: 'Zadawaj pytania o swojego konia. Asystent zna jego analizy, dziennik i pliki.',
    },
    sharing: {
      title: 'Udostępniaj i współpracuj',
      description:
        'Udostępnij konia weterynarzowi, trenerowi lub kowalowi i wybierz, co każdy z nich może widzieć lub edytować.',
    },
    notifications: {
      title: 'Bądź na bieżąco',
      description:
        'Otrzymuj powiadomienie, gdy analiza jest gotowa, mija termin przypomnienia lub ktoś udostępnia Ci konia.',
    },
    ready: {
      title: 'Możesz już korzystać z Pelmora!',
      description:
        'Zacznij od dodania konia lub nagrania pierwszego filmu. Tę prezentację możesz w każdej chwili uruchomić ponownie na stronie głównej.',
    },
  },
} satisfies Dictionary;
