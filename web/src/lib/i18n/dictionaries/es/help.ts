import type { Dictionary } from '../../dictionary';

export default {
  help: {
    accountSettings: {
      title: 'Perfil de usuario',
      description: 'Consulta o edita la información de tu perfil',
      loadingUserInfo: 'Cargando información del usuario...',
      notSet: 'Sin definir',
      image: {
        title: 'Foto de perfil',
      },
      basic: {
        title: 'Información básica',
        username: 'Nombre de usuario',
        firstName: 'Nombre',
        lastName: 'Apellido',
      },
      email: {
        title: 'Dirección de correo',
      },
      security: {
        title: 'Seguridad',
        password: 'Contraseña',
        status: 'Estado de la cuenta',
      },
      overview: {
        title: 'Resumen de la cuenta',
      },
    },
  },
} satisfies Dictionary;
