import type { Dictionary } from '../../dictionary';

export default {
  forceUpdate: {
    title: 'Atualização necessária',
    description: 'Esta versão do Pelmora já não é suportada. Atualize para continuar.',
    currentVersion: 'Versão atual',
    requiredVersion: 'Versão necessária',
    installUpdate: 'Instalar atualização',
    installing: 'A instalar...',
    manualDesktop: 'Se a atualização não for instalada, transfira a versão mais recente em {domain}.',
  },
} satisfies Dictionary;
