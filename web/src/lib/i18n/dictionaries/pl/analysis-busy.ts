import type { Dictionary } from '../../dictionary';

export default {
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
} satisfies Dictionary;
