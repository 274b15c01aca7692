import type { Dictionary } from '../../dictionary';

export default {
  forceUpdate: {
    title: 'Uppdatering krävs',
    description: 'Den här versionen av Pelmora stöds inte längre. Uppdatera för att fortsätta.',
    currentVersion: 'Nuvarande version',
    requiredVersion: 'Version som krävs',
    installUpdate: 'Installera uppdatering',
    installing: 'Installerar...',
    manualDesktop: 'Om uppdateringen inte installeras kan du hämta den senaste versionen från {domain}.',
  },
} satisfies Dictionary;
