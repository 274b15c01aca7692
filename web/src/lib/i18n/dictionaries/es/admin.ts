import type { Dictionary } from '../../dictionary';

export default {
  admin: {
    title: 'Administración',
    users: {
      search: 'Buscar por nombre, usuario, correo o ID de usuario',
      searchButton: 'Buscar',
      sort: 'Ordenar por',
      newest: 'Cuentas más recientes',
      lastLogin: 'Último acceso',
      refresh: 'Actualizar',
      apiUpdateRequired: 'La gestión de usuarios requiere la última versión desplegada de la API de Pelmora.',
      accessRequired: 'Se necesita acceso de administrador para ver los usuarios.',
      loadError: 'No se pudieron cargar los usuarios. Prueba a actualizar.',
      results: 'Mostrando {first}–{last} de {total} usuarios',
      joined: 'Alta',
      usage: 'Caballos {horses} · Análisis {analyses}',
    },
    selectHorse: {
      title: 'Elegir el caballo de la semana',
      description: 'Elige un caballo y una semana',
    },
    form: {
      horseId: 'ID del caballo (GUID)',
      weekStartDate: 'Inicio de semana (lunes)',
      notes: 'Notas (opcional)',
      notesPlaceholder: 'Añadir notas...',
    },
    requirements: {
      title: 'Requisitos',
      item1: 'El caballo debe tener foto de perfil',
      item2: 'El propietario debe tener foto de perfil',
      item3: 'La selección se guarda como instantánea',
    },
    buttons: {
      reset: 'Restablecer',
      select: 'Elegir caballo',
      selecting: 'Eligiendo...',
    },
    errors: {
      horseIdRequired: 'El ID del caballo es obligatorio',
      invalidGuid: 'Formato de GUID no válido',
      weekDateRequired: 'El inicio de semana es obligatorio',
      fixErrors: 'Corrige los errores del formulario',
      failed: 'No se pudo elegir el caballo',
    },
    success: {
      selected: 'Caballo elegido para la semana {week}',
    },
  },
} satisfies Dictionary;
