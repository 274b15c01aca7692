import type { Dictionary } from '../../dictionary';

export default {
  sidebar: {
    home: 'Hjem',
    horses: 'Hester',
    analyses: 'Analyser',
    files: 'Filer',
    calendar: 'Kalender',
    help: 'Hjelp',
    admin: 'Administrasjon',
  },
} satisfies Dictionary;
