import type { Dictionary } from '../../dictionary';

export default {
  sidebar: {
    home: 'Startseite',
    horses: 'Pferde',
    analyses: 'Analysen',
    files: 'Dateien',
    calendar: 'Kalender',
    help: 'Hilfe',
    admin: 'Verwaltung',
  },
} satisfies Dictionary;
