import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Leer nuestro blog',
    description: 'Cuidado del caballo con IA: análisis de la marcha, diario de salud y asistente de IA',
    version: 'Versión',
    versionUnknown: 'Desconocida',
    longDescription:
      'Pelmora mide cómo se mueve tu caballo a partir de un vídeo normal, reúne su diario de salud y sus archivos en un solo lugar y responde a tus preguntas con un asistente de IA que conoce a tu caballo.',
    develop: 'Desarrollado por',
    ctaWebsite: 'Visita nuestra web',
    ctaTandivo: 'Sobre {company}',
    cacheClearedSuccess: '¡Caché borrada correctamente!',
    cacheClearedDesc:
      'Se han eliminado todos los datos en caché (incluidos los archivos) y se mantiene tu sesión',
    cacheClearError: 'No se pudo borrar la caché',
    cacheClearErrorDesc: 'Inténtalo de nuevo o reinicia la aplicación',
  },
} satisfies Dictionary;
