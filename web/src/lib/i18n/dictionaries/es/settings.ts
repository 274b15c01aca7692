import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Términos del servicio',
    privacyPolicy: 'Política de privacidad',
    accountDeleted: 'Cuenta eliminada correctamente',
    deleteAccountPermissionDenied: 'No tienes permiso para eliminar esta cuenta',
    accountNotFound: 'Cuenta no encontrada',
    deleteAccountFailed: 'No se pudo eliminar la cuenta. Inténtalo de nuevo.',
    title: 'Ajustes',
    pageDataSection: 'Datos',
    pageDataClearCache: 'Borrar caché',
    pageDataClearCacheDesc: 'Eliminar todos los datos en caché manteniendo tu sesión',
  },
} satisfies Dictionary;
