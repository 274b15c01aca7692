import type { Dictionary } from '../../dictionary';

export default {
  forceUpdate: {
    title: 'Mise à jour requise',
    description: "Cette version de Pelmora n'est plus prise en charge. Mettez-la à jour pour continuer.",
    currentVersion: 'Version actuelle',
    requiredVersion: 'Version requise',
    installUpdate: 'Installer la mise à jour',
    installing: 'Installation...',
    manualDesktop: "Si la mise à jour ne s'installe pas, téléchargez la dernière version sur {domain}.",
  },
} satisfies Dictionary;
