import type { Dictionary } from '../../dictionary';

export default {
  sidebar: {
    home: 'Home',
    horses: 'Horses',
    analyses: 'Analyses',
    files: 'Files',
    calendar: 'Calendar',
    help: 'Help',
    admin: 'Admin',
  },
} satisfies Dictionary;
