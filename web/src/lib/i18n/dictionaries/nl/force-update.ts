import type { Dictionary } from '../../dictionary';

export default {
  forceUpdate: {
    title: 'Update vereist',
    description: 'Deze versie van Pelmora wordt niet meer ondersteund. Werk bij om verder te gaan.',
    currentVersion: 'Huidige versie',
    requiredVersion: 'Vereiste versie',
    installUpdate: 'Update installeren',
    installing: 'Installeren...',
    manualDesktop: 'Als de update niet wordt geïnstalleerd, download je de nieuwste versie op {domain}.',
  },
} satisfies Dictionary;
