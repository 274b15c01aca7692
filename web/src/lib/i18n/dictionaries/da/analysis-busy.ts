import type { Dictionary } from '../../dictionary';

export default {
  analysisBusy: {
    deleteVideo: 'Slet videoen',
    confirmDeleteTitle: 'Slette den ikke-sendte video?',
    confirmDeleteDesc: 'Den gemte video slettes, og denne analyse bliver ikke lavet. Det kan ikke fortrydes.',
    deleted: 'Videoen er slettet',
    runningTitle: 'En analyse er allerede i gang',
    runningDesc: 'Du kan starte en ny, så snart denne er færdig.',
    runningAlertTitle: 'Analyse i gang',
    runningAlertDesc: 'Du får en notifikation, når den er klar.',
    openAnalysis: 'Åbn analysen',
    unsentTitle: 'En video venter på at blive sendt',
    unsentDesc: 'Send eller slet den gemte video, før du starter en ny analyse.',
    unsentAlertDesc: 'Den er gemt på denne telefon og sendes automatisk, når forbindelsen er god.',
    unsentElsewhereDesc:
      'Uploaden startede, men blev ikke færdig, og videoen er ikke på denne telefon. Slet den for at starte en ny analyse.',
  },
} satisfies Dictionary;
