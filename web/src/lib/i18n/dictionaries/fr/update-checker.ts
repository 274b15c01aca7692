import type { Dictionary } from '../../dictionary';

export default {
  updateChecker: {
    updateAvailable: 'Mise à jour disponible',
    updateAvailableDesc: 'La version {version} est prête à être installée',
    updateNow: 'Mettre à jour',
    later: 'Plus tard',
    downloading: 'Téléchargement de la mise à jour',
    downloadingDesc: '{percent} % terminé',
    downloaded: 'Mise à jour téléchargée',
    installing: 'Installation et redémarrage...',
    restartToFinish: 'Mise à jour installée : fermez puis rouvrez Pelmora pour utiliser la nouvelle version.',
    updateFailed: 'Échec de la mise à jour',
  },
} satisfies Dictionary;
