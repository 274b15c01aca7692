import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Entrada añadida correctamente',
    entryUpdated: 'Entrada actualizada correctamente',
    horseUpdated: 'Caballo actualizado correctamente',
    emailChangedDetailed:
      '¡Correo electrónico cambiado correctamente! Ya puedes iniciar sesión con tu nuevo correo.',
    profileUpdated: 'Perfil actualizado correctamente',
    passwordChanged: 'Contraseña cambiada correctamente',
    entryDeleted: 'Entrada eliminada',
  },
} satisfies Dictionary;
