import type { Dictionary } from '../../dictionary';

export default {
  sidebar: {
    home: 'Início',
    horses: 'Cavalos',
    analyses: 'Análises',
    files: 'Ficheiros',
    calendar: 'Calendário',
    help: 'Ajuda',
    admin: 'Administração',
  },
} satisfies Dictionary;
