import type { Dictionary } from '../../dictionary';

export default {
  userProfile: {
    imageUploaded: '¡Imagen de perfil subida correctamente!',
    userNotFound: 'Usuario no encontrado. Inicia sesión e inténtalo de nuevo.',
    imageUploadFailed: 'No se pudo subir la imagen de perfil. Inténtalo de nuevo.',
    imageProcessFailed: 'No se pudo procesar la imagen. Inténtalo de nuevo.',
    imageDeleted: '¡Imagen de perfil eliminada correctamente!',
    imageDeleteFailed: 'No se pudo eliminar la imagen de perfil. Inténtalo de nuevo.',
  },
} satisfies Dictionary;
