import type { Dictionary } from '../../dictionary';

export default {
  notices: {
    finishLoginInBrowser: 'Conclua o início de sessão na janela do navegador que acabou de abrir.',
    shareFailed: 'Não foi possível partilhar o cavalo. Tente novamente.',
    revokeFailed: 'Não foi possível revogar o acesso. Tente novamente.',
    transferFailed: 'Não foi possível iniciar a transferência. Tente novamente.',
    cancelTransferFailed: 'Não foi possível cancelar a transferência. Tente novamente.',
    webProcessEnded: 'A janela teve de ser recarregada após um problema. Os seus dados estão seguros.',
    offlineDataReset:
      'A cópia offline dos seus dados neste dispositivo estava danificada. Foi posta de parte e foi criada uma nova: os seus cavalos e análises voltam a ser carregados a partir da sua conta.',
    pending: '{count} por enviar',
    sendingVideos: 'A enviar os seus vídeos…',
    sendingChanges: 'A guardar as suas alterações online…',
    videosFailed: 'Vídeos que não foi possível enviar: {count}',
    videosRetry: 'Vídeos à espera de envio: {count}. Vamos tentar novamente daqui a pouco.',
    waiting: 'Alterações guardadas neste dispositivo, ainda não online: {count}',
    removeFailed: 'Removê-los',
    removeFailedConfirm: 'Remover os vídeos que não foi possível enviar? Serão apagados deste dispositivo.',
    sendNow: 'Enviar agora',
    videoError:
      'Ainda não foi possível enviar um vídeo. Está guardado neste dispositivo e vamos tentar novamente por nossa conta.',
    retryFailed: 'Não foi possível reiniciar a análise. Tente novamente daqui a pouco.',
    noteSaveFailed: 'Não foi possível guardar a nota. Tente novamente.',
  },
} satisfies Dictionary;
