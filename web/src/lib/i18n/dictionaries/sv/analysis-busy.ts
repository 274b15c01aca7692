import type { Dictionary } from '../../dictionary';

export default {
  analysisBusy: {
    deleteVideo: 'Radera videon',
    confirmDeleteTitle: 'Radera den oskickade videon?',
    confirmDeleteDesc: 'Den sparade videon raderas och den här analysen görs inte. Detta kan inte ångras.',
    deleted: 'Videon har raderats',
    runningTitle: 'En analys pågår redan',
    runningDesc: 'Du kan starta en ny så snart den här är klar.',
    runningAlertTitle: 'Analys pågår',
    runningAlertDesc: 'Du får en avisering när den är klar.',
    openAnalysis: 'Öppna analysen',
    unsentTitle: 'En video väntar på att skickas',
    unsentDesc: 'Skicka eller radera den sparade videon innan du startar en ny analys.',
    unsentAlertDesc: 'Den är sparad på den här telefonen och skickas automatiskt när anslutningen är bra.',
    unsentElsewhereDesc:
      'Uppladdningen började men blev inte klar, och videon finns inte på den här telefonen. Radera den för att starta en ny analys.',
  },
} satisfies Dictionary;
