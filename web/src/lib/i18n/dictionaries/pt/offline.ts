import type { Dictionary } from '../../dictionary';

export default {
  analysis: {
    queuedUploadSent: 'Vídeo enviado: a análise começou',
  },
  notices: {
    webProcessEnded: 'A janela teve de ser recarregada após um problema. Os seus dados estão seguros.',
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
  },
  sync: {
    failedTitle: 'Ainda não enviado.',
    discardedForbidden:
      'Uma alteração não foi guardada porque esta conta não tem permissão para a fazer (o cavalo pode pertencer a outra conta ou já não ser seu).',
    discardedGone: 'Uma alteração não foi guardada porque o cavalo ou o registo já não existe.',
    discardedInvalid: 'Não foi possível guardar uma alteração. Faça-a novamente, por favor.',
    serverUnavailable:
      'Neste momento não é possível aceder ao Pelmora. Está tudo guardado neste dispositivo: vamos tentar novamente daqui a pouco.',
    genericError:
      'Algo não correu bem. Está tudo guardado neste dispositivo: vamos tentar novamente daqui a pouco.',
    dismiss: 'Fechar',
  },
  common: {
    offlineMessage:
      'Está offline. Algumas coisas não vão funcionar, e o que alterar será enviado quando voltar a estar online.',
    noInternetMessage:
      'Está ligado a uma rede, mas esta não chega à internet. Verifique o Wi-Fi ou os dados móveis: o que alterar será enviado quando a ligação voltar.',
    serverDownMessage:
      'Neste momento não é possível aceder ao Pelmora. A sua ligação está boa: o problema é do nosso lado, e o que alterar será enviado assim que voltar a funcionar.',
    serverSlowMessage:
      'O Pelmora está a responder lentamente neste momento. A sua ligação está boa: o que alterar será enviado assim que possível.',
    checking: 'A verificar...',
  },
} satisfies Dictionary;
