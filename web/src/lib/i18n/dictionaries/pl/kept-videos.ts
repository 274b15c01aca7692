import type { Dictionary } from '../../dictionary';

export default {
  keptVideos: {
    listTitle: 'Zachowane na później',
    listHint: 'Sprawdzone na tym telefonie, jeszcze niewysłane. Otwórz jeden, aby go przeanalizować.',
    notSent: 'Niewysłany',
    pageTitle: 'Wideo zachowane na później',
    pageDescription: '{name} · sprawdzone {date}',
    notFound: 'Tego wideo nie ma już na tym telefonie.',
    notCounted:
      'To wideo nie zostało jeszcze wysłane i nie liczy się jako analiza, dopóki go nie przeanalizujesz.',
    keepForLater: 'Zachowaj na później',
    delete: 'Usuń',
    confirmDeleteTitle: 'Usunąć to wideo?',
    confirmDeleteDesc: 'Wideo zachowane na tym telefonie zostanie usunięte. Tej operacji nie można cofnąć.',
    deleted: 'Wideo usunięte.',
    keptToast: 'Wideo zachowane na tym telefonie. Znajdziesz je w Analizach, gdy zechcesz je przeanalizować.',
  },
} satisfies Dictionary;
