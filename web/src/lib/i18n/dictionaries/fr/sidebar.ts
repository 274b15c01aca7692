import type { Dictionary } from '../../dictionary';

export default {
  sidebar: {
    home: 'Accueil',
    horses: 'Chevaux',
    analyses: 'Analyses',
    files: 'Fichiers',
    calendar: 'Calendrier',
    help: 'Aide',
    admin: 'Administration',
  },
} satisfies Dictionary;
