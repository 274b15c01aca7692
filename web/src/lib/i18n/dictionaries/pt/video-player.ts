import type { Dictionary } from '../../dictionary';

export default {
  videoPlayer: {
    bodyPoints: 'Pontos do corpo',
    trailNone: 'Sem rasto',
    trailGround: 'Rasto fixo ao chão',
    trailHorse: 'Rasto relativo ao cavalo',
    videoVisibility: 'Visibilidade do vídeo',
    download: 'Transferir o vídeo',
    preparingDownload: 'A preparar o vídeo…',
    downloadReady: 'Vídeo pronto',
    downloadFailed: 'Não foi possível preparar o vídeo. Tente novamente.',
    savedWithoutPoints:
      'Vídeo guardado sem os pontos: não foi possível desenhá-los no vídeo neste computador.',
    fullscreen: 'Ecrã inteiro',
    exitFullscreen: 'Sair do ecrã inteiro',
    closePreview: 'Fechar pré-visualização',
    play: 'Reproduzir',
    pause: 'Pausa',
    speed: 'Velocidade de reprodução',
    position: 'Posição no vídeo',
    videoFiles: 'Vídeo',
  },
} satisfies Dictionary;
