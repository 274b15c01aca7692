import type { Dictionary } from '../../dictionary';

export default {
  forceUpdate: {
    title: 'Update erforderlich',
    description:
      'Diese Version von Pelmora wird nicht mehr unterstützt. Bitte aktualisiere, um fortzufahren.',
    currentVersion: 'Aktuelle Version',
    requiredVersion: 'Erforderliche Version',
    installUpdate: 'Update installieren',
    installing: 'Wird installiert...',
    manualDesktop:
      'Falls sich das Update nicht installieren lässt, lade die neueste Version von {domain} herunter.',
  },
} satisfies Dictionary;
