import type { Dictionary } from '../../dictionary';

export default {
  sidebar: {
    home: 'Inicio',
    horses: 'Caballos',
    analyses: 'Análisis',
    files: 'Archivos',
    calendar: 'Calendario',
    help: 'Ayuda',
    admin: 'Administración',
  },
} satisfies Dictionary;
