import type { Dictionary } from '../../dictionary';

export default {
  forceUpdate: {
    title: 'Opdatering påkrævet',
    description: 'Denne version af Pelmora understøttes ikke længere. Opdater for at fortsætte.',
    currentVersion: 'Nuværende version',
    requiredVersion: 'Påkrævet version',
    installUpdate: 'Installer opdatering',
    installing: 'Installerer...',
    manualDesktop: 'Hvis opdateringen ikke installeres, kan du hente den nyeste version på {domain}.',
  },
} satisfies Dictionary;
