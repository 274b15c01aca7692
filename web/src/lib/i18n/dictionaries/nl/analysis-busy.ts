import type { Dictionary } from '../../dictionary';

export default {
  analysisBusy: {
    deleteVideo: 'Video verwijderen',
    confirmDeleteTitle: 'De niet verzonden video verwijderen?',
    confirmDeleteDesc:
      'De opgeslagen video wordt verwijderd en deze analyse wordt niet gemaakt. Dit kan niet ongedaan worden gemaakt.',
    deleted: 'Video verwijderd',
    runningTitle: 'Er loopt al een analyse',
    runningDesc: 'Je kunt een nieuwe starten zodra deze klaar is.',
    runningAlertTitle: 'Analyse bezig',
    runningAlertDesc: 'Je krijgt een melding als hij klaar is.',
    openAnalysis: 'Analyse openen',
    unsentTitle: 'Er wacht een video op verzending',
    unsentDesc: 'Verstuur of verwijder de opgeslagen video voordat je een nieuwe analyse start.',
    unsentAlertDesc:
      'Hij is opgeslagen op deze telefoon en wordt automatisch verzonden als de verbinding goed is.',
    unsentElsewhereDesc:
      'Het verzenden is begonnen maar niet afgerond, en de video staat niet op deze telefoon. Verwijder hem om een nieuwe analyse te starten.',
  },
} satisfies Dictionary;
