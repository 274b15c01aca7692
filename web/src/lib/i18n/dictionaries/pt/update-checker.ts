import type { Dictionary } from '../../dictionary';

export default {
  updateChecker: {
    updateAvailable: 'Atualização disponível',
    updateAvailableDesc: 'A versão {version} está pronta para instalar',
    updateNow: 'Atualizar agora',
    later: 'Mais tarde',
    downloading: 'A transferir a atualização',
    downloadingDesc: '{percent}% concluído',
    downloaded: 'Atualização transferida',
    installing: 'A instalar e a reiniciar...',
    restartToFinish: 'Atualização instalada: feche e volte a abrir o Pelmora para usar a nova versão.',
    updateFailed: 'A atualização falhou',
  },
} satisfies Dictionary;
