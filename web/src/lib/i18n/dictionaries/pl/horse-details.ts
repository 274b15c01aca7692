import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Nowy wpis',
    diaryNoResults: 'Żaden wpis nie pasuje do wyszukiwania.',
    tabInfo: 'Informacje',
    tabDiary: 'Dziennik',
    tabAnalyses: 'Analizy',
    tabDocuments: 'Pliki',
    loadFailed: 'Nie udało się wczytać danych konia',
    imageLoadFailed: 'Nie udało się wczytać zdjęcia. Spróbuj ponownie.',
    birthdayBadge: 'Wszystkiego najlepszego!',
    description:
      'Wszystko o {name} w jednym miejscu: {possessive} profil, dziennik, wydatki, analizy i pliki.',
    chatAboutHorse: 'Zapytaj o {name}',
    infoTitle: 'Informacje',
    infoDescription: 'Profil i identyfikacja konia.',
    analysesDescription: 'Analizy chodów tego konia. Wybierz dwie tego samego chodu, aby je porównać.',
    diaryDescription: 'Notatki o pielęgnacji, zdrowiu i treningu: {name}.',
    diarySearch: 'Szukaj w dzienniku…',
  },
} satisfies Dictionary;
