import type { Dictionary } from '../../dictionary';

export default {
  common: {
    her: 'su',
    his: 'su',
    name: 'Nombre',
    cancel: 'Cancelar',
    login: 'Iniciar sesión',
    selectLanguage: 'Seleccionar idioma',
    interfaceReady: 'La interfaz está lista y en marcha.',
    select: 'Seleccionar',
    na: 'N/D',
    save: 'Guardar',
    saving: 'Guardando...',
    delete: 'Eliminar',
    deleting: 'Eliminando...',
    previous: 'Anterior',
    next: 'Siguiente',
    search: 'Buscar...',
    noMatches: 'Sin coincidencias',
    selectOption: 'Selecciona una opción',
    back: 'Atrás',
    remove: 'Quitar',
    offlineMessage:
      'Estás sin conexión. Algunas cosas no funcionarán, y lo que cambies se enviará cuando vuelvas a estar en línea.',
    noInternetMessage:
      'Estás conectado a una red, pero no llega a internet. Comprueba tu wifi o tus datos móviles: lo que cambies se enviará cuando vuelva la conexión.',
    serverDownMessage:
      'No se puede acceder a Pelmora en este momento. Tu conexión funciona: el problema es nuestro, y lo que cambies se enviará en cuanto vuelva a estar disponible.',
    serverSlowMessage:
      'Pelmora responde con lentitud en este momento. Tu conexión funciona: lo que cambies se enviará lo antes posible.',
    checking: 'Comprobando...',
    close: 'Cerrar',
    loading: 'Cargando...',
    splashOffline: 'Estás sin conexión. Conéctate a internet e inténtalo de nuevo.',
    splashNoInternet:
      'Tu conexión no llega a internet. Comprueba el wifi o los datos móviles e inténtalo de nuevo.',
    splashServerDown:
      'El servidor de Pelmora no responde. Tu conexión funciona: inténtalo de nuevo dentro de unos minutos.',
    splashServerSlow:
      'El servidor de Pelmora responde con lentitud. Tu conexión funciona: puede tardar un poco más.',
    retry: 'Reintentar',
    error: 'Error',
    backToHome: 'Volver al inicio',
    profile: 'Perfil',
    edit: 'Editar',
    deleteAccount: 'Eliminar cuenta',
    email: 'Correo electrónico',
    statusLabels: {
      active: 'Activa',
      inactive: 'Inactiva',
    },
    users: 'Usuarios',
    from: 'Desde',
    to: 'Hasta',
    pickDate: 'Elige una fecha',
    add: 'Añadir',
    update: 'Actualizar',
    created: 'Creado',
    updated: 'Actualizado',
  },
} satisfies Dictionary;
