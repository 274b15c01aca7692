import type { Dictionary } from '../../dictionary';

export default {
  analysisBusy: {
    deleteVideo: 'Slett videoen',
    confirmDeleteTitle: 'Slette den usendte videoen?',
    confirmDeleteDesc:
      'Den lagrede videoen slettes, og denne analysen blir ikke laget. Dette kan ikke angres.',
    deleted: 'Videoen er slettet',
    runningTitle: 'En analyse pågår allerede',
    runningDesc: 'Du kan starte en ny så snart denne er ferdig.',
    runningAlertTitle: 'Analyse pågår',
    runningAlertDesc: 'Du får et varsel når den er klar.',
    openAnalysis: 'Åpne analysen',
    unsentTitle: 'En video venter på å bli sendt',
    unsentDesc: 'Send eller slett den lagrede videoen før du starter en ny analyse.',
    unsentAlertDesc: 'Den er lagret på denne telefonen og sendes automatisk når forbindelsen er god.',
    unsentElsewhereDesc:
      'Opplastingen startet, men ble ikke fullført, og videoen er ikke på denne telefonen. Slett den for å starte en ny analyse.',
  },
} satisfies Dictionary;
