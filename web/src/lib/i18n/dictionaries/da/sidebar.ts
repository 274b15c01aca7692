import type { Dictionary } from '../../dictionary';

export default {
  sidebar: {
    home: 'Hjem',
    horses: 'Heste',
    analyses: 'Analyser',
    files: 'Filer',
    calendar: 'Kalender',
    help: 'Hjælp',
    admin: 'Administration',
  },
} satisfies Dictionary;
