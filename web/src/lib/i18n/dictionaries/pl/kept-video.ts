import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    title: 'Analizy',
  },
  analysis: {
    analyzeBtn: 'Analizuj wideo',
  },
  common: {
    back: 'Wstecz',
  },
  keptVideos: {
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
  },
  videoEditor: {
    validation: {
      warnings: 'Uwaga przed kontynuowaniem',
      passed: 'Wideo wygląda dobrze',
      allGood: 'Nie wykryto problemów.',
    },
  },
} satisfies Dictionary;
