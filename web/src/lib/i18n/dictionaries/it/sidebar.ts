import type { Dictionary } from '../../dictionary';

export default {
  sidebar: {
    home: 'Pagina iniziale',
    horses: 'Cavalli',
    analyses: 'Analisi',
    files: 'File',
    calendar: 'Calendario',
    help: 'Aiuto',
    admin: 'Amministrazione',
  },
} satisfies Dictionary;
