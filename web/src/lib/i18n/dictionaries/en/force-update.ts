import type { Dictionary } from '../../dictionary';

export default {
  forceUpdate: {
    title: 'Update Required',
    description: 'This version of Pelmora is no longer supported. Please update to continue.',
    currentVersion: 'Current version',
    requiredVersion: 'Required version',
    installUpdate: 'Install Update',
    installing: 'Installing...',
    manualDesktop: 'If the update does not install, download the latest version from {domain}.',
  },
} satisfies Dictionary;
