import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Czytaj naszego bloga',
    description: 'Opieka nad koniem z AI: analiza ruchu, dziennik zdrowia i asystent AI',
    version: 'Wersja',
    versionUnknown: 'Nieznana',
    longDescription:
      'Pelmora mierzy, jak porusza się Twój koń, na podstawie zwykłego filmu, przechowuje jego dziennik zdrowia i pliki w jednym miejscu i odpowiada na Twoje pytania dzięki asystentowi AI, który zna Twojego konia.',
    develop: 'Stworzone przez',
    ctaWebsite: 'Odwiedź naszą stronę',
    ctaTandivo: 'O firmie {company}',
    cacheClearedSuccess: 'Pamięć podręczna wyczyszczona!',
    cacheClearedDesc:
      'Usunięto wszystkie dane z pamięci podręcznej (także pliki), a Twoja sesja została zachowana',
    cacheClearError: 'Nie udało się wyczyścić pamięci podręcznej',
    cacheClearErrorDesc: 'Spróbuj ponownie lub uruchom aplikację ponownie',
  },
} satisfies Dictionary;
