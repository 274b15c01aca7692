import type { Dictionary } from '../../dictionary';

export default {
  forceUpdate: {
    title: 'Oppdatering kreves',
    description: 'Denne versjonen av Pelmora støttes ikke lenger. Oppdater for å fortsette.',
    currentVersion: 'Nåværende versjon',
    requiredVersion: 'Påkrevd versjon',
    installUpdate: 'Installer oppdatering',
    installing: 'Installerer...',
    manualDesktop: 'Hvis oppdateringen ikke installeres, kan du laste ned den nyeste versjonen fra {domain}.',
  },
} satisfies Dictionary;
