import type { Dictionary } from '../../dictionary';

export default {
  updateChecker: {
    updateAvailable: 'Actualización disponible',
    updateAvailableDesc: 'La versión {version} está lista para instalarse',
    updateNow: 'Actualizar ahora',
    later: 'Más tarde',
    downloading: 'Descargando la actualización',
    downloadingDesc: '{percent} % completado',
    downloaded: 'Actualización descargada',
    installing: 'Instalando y reiniciando...',
    restartToFinish: 'Actualización instalada: cierra y vuelve a abrir Pelmora para usar la nueva versión.',
    updateFailed: 'La actualización ha fallado',
  },
} satisfies Dictionary;
