import type { Dictionary } from '../../dictionary';

export default {
  forceUpdate: {
    title: 'Actualización necesaria',
    description: 'Esta versión de Pelmora ya no es compatible. Actualiza para continuar.',
    currentVersion: 'Versión actual',
    requiredVersion: 'Versión necesaria',
    installUpdate: 'Instalar actualización',
    installing: 'Instalando...',
    manualDesktop: 'Si la actualización no se instala, descarga la última versión en {domain}.',
  },
} satisfies Dictionary;
