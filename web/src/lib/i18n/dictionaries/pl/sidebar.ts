import type { Dictionary } from '../../dictionary';

export default {
  sidebar: {
    home: 'Strona główna',
    horses: 'Konie',
    analyses: 'Analizy',
    files: 'Pliki',
    calendar: 'Kalendarz',
    help: 'Pomoc',
    admin: 'Administracja',
  },
} satisfies Dictionary;
