import type { Dictionary } from '../../dictionary';

export default {
  sidebar: {
    home: 'Start',
    horses: 'Paarden',
    analyses: 'Analyses',
    files: 'Bestanden',
    calendar: 'Agenda',
    help: 'Hulp',
    admin: 'Beheer',
  },
} satisfies Dictionary;
