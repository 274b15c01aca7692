import type { Dictionary } from '../../dictionary';

export default {
  sidebar: {
    home: 'Hem',
    horses: 'Hästar',
    analyses: 'Analyser',
    files: 'Filer',
    calendar: 'Kalender',
    help: 'Hjälp',
    admin: 'Administration',
  },
} satisfies Dictionary;
