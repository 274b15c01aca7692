import type { Dictionary } from '../../dictionary';

export default {
  userProfile: {
    imageUploaded: '¡Imagen de perfil subida correctamente!',
    userNotFound: 'Usuario no encontrado. Inicia sesión e inténtalo de nuevo.',
    imageUploadFailed: 'No se pudo subir la imagen de perfil. Inténtalo de nuevo.',
    imageProcessFailed: 'No se pudo procesar la imagen. Inténtalo de nuevo.',
    imageDeleted: '¡Imagen de perfil eliminada correctamente!',
    imageDeleteFailed: 'No se pudo eliminar la imagen de perfil. Inténtalo de nuevo.',
    info: {
      currentEmail: 'Correo actual',
      newEmail: 'Correo nuevo',
      emailStatus: 'Estado del correo',
      expires: 'Caduca',
      memberSince: 'Miembro desde',
      lastLogin: 'Último acceso',
    },
    verification: {
      pending: 'Verificación pendiente',
      verified: 'Verificado',
      unverified: 'Sin verificar',
    },
    edit: {
      title: 'Editar información básica',
      description: 'Actualiza tu nombre de usuario, nombre y apellido.',
      usernamePlaceholder: 'p. ej. ana_jinete',
      save: 'Guardar cambios',
      saving: 'Guardando...',
    },
    changeEmail: {
      title: 'Cambiar correo electrónico',
      description:
        'Introduce tu nuevo correo electrónico. Recibirás un enlace de confirmación para completar el cambio.',
      loadingStatus: 'Cargando estado del correo...',
      currentEmail: 'Correo actual',
      newEmail: 'Correo nuevo',
      newEmailPlaceholder: 'nombre@ejemplo.com',
      note: 'Nota:',
      noteText:
        'Recibirás un enlace de confirmación en tu nuevo correo. Tu correo actual también recibirá un aviso de seguridad. El cambio solo se aplicará cuando hagas clic en el enlace de confirmación.',
      send: 'Enviar confirmación',
      sending: 'Enviando...',
      pending: {
        title: 'Cambio de correo pendiente',
        description: 'Tienes un cambio de correo pendiente de {current} a {new}.',
        expires: 'Esta solicitud caduca el {date}.',
        checkInbox:
          'Revisa la bandeja de entrada de tu nuevo correo para encontrar el enlace de confirmación.',
      },
      errors: {
        required: 'El nuevo correo es obligatorio',
        invalid: 'Introduce un correo electrónico válido',
        length: 'El correo no puede superar los 100 caracteres',
        same: 'El nuevo correo debe ser distinto del actual',
        inUse: 'Este correo ya está en uso',
      },
    },
    changePassword: {
      title: 'Cambiar contraseña',
      description:
        'Introduce tu contraseña actual y elige una nueva. La nueva contraseña debe cumplir los requisitos de seguridad siguientes.',
      currentPassword: 'Contraseña actual',
      newPassword: 'Nueva contraseña',
      confirmPassword: 'Confirmar contraseña',
      save: 'Cambiar contraseña',
      saving: 'Cambiando...',
      requirements: {
        title: 'La contraseña debe contener:',
        minLength: 'Al menos 8 caracteres',
        lowercase: '1 letra minúscula',
        uppercase: '1 letra mayúscula',
        number: '1 número',
        symbol: '1 símbolo (!@#$%^&*...)',
      },
      errors: {
        currentRequired: 'La contraseña actual es obligatoria',
        newRequired: 'La nueva contraseña es obligatoria',
        confirmRequired: 'Confirma tu nueva contraseña',
        mismatch: 'Las contraseñas no coinciden',
        currentIncorrect: 'La contraseña actual es incorrecta',
        requirements: 'La nueva contraseña no cumple los requisitos',
      },
    },
    deleteAccount: {
      title: 'Eliminar cuenta',
      description: 'Esta acción no se puede deshacer. Tu cuenta se eliminará de forma permanente.',
      warning: '¡Atención!',
      warningIntro: 'Al eliminar tu cuenta:',
      consequences: {
        profile: 'Se eliminará tu perfil de forma permanente',
        horses: 'Se quitarán todos tus caballos y sus datos',
        analyses: 'Se eliminarán todos tus resultados de análisis',
        diary: 'Se quitarán todas las entradas del diario',
      },
      confirmText: 'ELIMINAR',
      confirmLabel: 'Escribe {text} para confirmar:',
      submit: 'Eliminar cuenta',
      deleting: 'Eliminando...',
      errors: {
        required: "Escribe '{text}' para confirmar",
        mismatch: "Escribe exactamente '{text}' para confirmar",
      },
    },
  },
} satisfies Dictionary;
