import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Datos del caballo no cargados',
    videoEditorLoadFailed: 'No se pudo cargar el editor de vídeo',
    videoSaveFailed: 'No se pudo guardar el vídeo procesado',
    generic: 'Se produjo un error',
    saveFailed: 'No se pudo guardar la entrada',
    usernameRequired: 'El nombre de usuario es obligatorio',
    usernameLength: 'El nombre de usuario no puede superar los 50 caracteres',
    firstNameLength: 'El nombre no puede superar los 100 caracteres',
    lastNameLength: 'El apellido no puede superar los 100 caracteres',
    usernameTaken: 'El nombre de usuario ya está en uso o no es válido',
    invalidRequest: 'Solicitud no válida. Revisa los datos introducidos.',
    unauthorized: 'No autorizado',
    updateFailed: 'No se pudo actualizar la información del usuario. Inténtalo de nuevo.',
    fileUpload: 'No se pudo leer la imagen. Elige otro archivo.',
    required: 'es obligatorio',
    forbidden: 'No tienes permiso para hacer esto.',
    notFound: 'Ya no existía.',
    deleteFailed: 'No se pudo eliminar la entrada. Inténtalo de nuevo.',
  },
} satisfies Dictionary;
