import type { Dictionary } from '../../dictionary';

export default {
  success: {
    emailChangedDetailed:
      '¡Correo electrónico cambiado correctamente! Ya puedes iniciar sesión con tu nuevo correo.',
    profileUpdated: 'Perfil actualizado correctamente',
    passwordChanged: 'Contraseña cambiada correctamente',
  },
} satisfies Dictionary;
