import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'A preparar o vídeo para envio...',
    completed: 'Análise concluída com sucesso!',
    processingResults: 'Análise concluída! A processar os resultados...',
    queued: 'A sua análise vai começar em breve...',
  },
  analysis: {
    progressMessage0: 'A enviar o vídeo...',
    progressMessage1: 'A enviar o vídeo...',
    progressMessage2: 'A analisar o vídeo...',
    analysisFailedDesc: 'Não foi possível concluir a análise deste vídeo.',
    analysisFailedToast: 'A análise falhou ❌',
    analysisComplete: 'Análise concluída',
    completedWithWarnings: 'concluída com avisos',
    completedSuccessfully: 'concluída com sucesso',
    analysisCompleted: 'Análise concluída!',
    analysisCompletedDesc: 'A sua análise foi {status}.',
    sendingNow: 'A enviar…',
  },
  analysisWizard: {
    queuedSendNow: 'Tentar enviar agora',
  },
  analyses: {
    queuedTitle: 'À espera de envio',
    queuedHint: 'Guardado neste telemóvel, enviado automaticamente quando a ligação for boa',
  },
  analysisBusy: {
    deleteVideo: 'Eliminar o vídeo',
    confirmDeleteTitle: 'Eliminar o vídeo não enviado?',
    confirmDeleteDesc: 'O vídeo guardado é eliminado e esta análise não será feita. Não é possível anular.',
    deleted: 'Vídeo eliminado',
    runningTitle: 'Já está em curso uma análise',
    runningDesc: 'Pode iniciar uma nova assim que esta terminar.',
    runningAlertTitle: 'Análise em curso',
    runningAlertDesc: 'Receberá uma notificação quando estiver pronta.',
    openAnalysis: 'Abrir a análise',
    unsentTitle: 'Um vídeo está à espera de ser enviado',
    unsentDesc: 'Antes de iniciar uma nova análise, envie ou elimine o vídeo guardado.',
    unsentAlertDesc: 'Está guardado neste telemóvel e é enviado automaticamente quando a ligação for boa.',
    unsentElsewhereDesc:
      'O envio começou mas não terminou, e o vídeo não está neste telemóvel. Elimine-o para iniciar uma nova análise.',
  },
  deleteAnalysisDialog: {
    cancel: 'Cancelar',
    delete: 'Eliminar',
    deleting: 'A eliminar...',
    error: 'Não foi possível eliminar a análise. Tente novamente.',
  },
  keptVideos: {
    listTitle: 'Guardados para mais tarde',
    listHint: 'Verificados neste telemóvel, ainda não enviados. Abra um para o analisar.',
    notSent: 'Não enviado',
  },
  analysisDetails: {
    errorCodes: {
      E_VIDEO_DOWNLOAD: 'Não conseguimos receber o vídeo. Tente enviá-lo novamente.',
      E_VIDEO_UNREADABLE: 'Não foi possível ler este vídeo. Experimente outro vídeo.',
      E_BACKGROUND_LOW_CONTRAST:
        'Numa parte do vídeo o cavalo confunde-se com o fundo, por isso os seus membros não podem ser seguidos com fiabilidade. Grave novamente em frente a um fundo que contraste com o cavalo.',
      E_VIDEO_TOO_DARK:
        'O vídeo está demasiado escuro para seguir os membros do cavalo. Grave novamente à luz do dia ou num local bem iluminado, para que o cavalo e os seus membros se destaquem claramente.',
      E_PASS_LEGS_UNCLEAR:
        'Não conseguimos distinguir os membros esquerdos e direitos do cavalo neste vídeo, por isso os resultados não seriam fiáveis. Grave novamente com a fonte de luz principal atrás de si ou ao seu lado, não atrás do cavalo, para que o lado virado para a câmara esteja bem iluminado.',
      E_VIDEO_NO_STREAM: 'Este ficheiro não contém um vídeo. Escolha outro.',
      E_VIDEO_FPS_LOW: 'A taxa de fotogramas do vídeo é demasiado baixa. Grave a 30 fps ou mais.',
      E_VIDEO_TOO_SHORT: 'O vídeo é demasiado curto. Grave pelo menos 5 segundos.',
      E_VIDEO_TOO_LONG: 'O vídeo é demasiado longo. Corte-o para 45 segundos ou menos.',
      E_VIDEO_RES_LOW: 'A resolução do vídeo é demasiado baixa. Grave em HD (720p) ou superior.',
      E_VIDEO_CONVERT: 'Não conseguimos processar este vídeo. Experimente outro.',
      E_FRAMING_TOO_CLOSE:
        'O cavalo está demasiado perto da câmara. Grave com o cavalo mais afastado para que o corpo inteiro fique visível.',
      E_FRAMING_TOO_FAR:
        'O cavalo está demasiado longe da câmara. Grave com o cavalo mais perto para que os detalhes do corpo fiquem visíveis.',
      E_PASS_VIDEO_SHORT: 'O vídeo é demasiado curto para a análise. Grave um vídeo mais longo.',
      E_PASS_INSUFFICIENT:
        'Não foi possível detetar partes do corpo suficientes. Certifique-se de que o cavalo está bem visível.',
      E_PASS_NO_HORSE: 'Não foi detetado nenhum cavalo no vídeo. Certifique-se de que o cavalo está visível.',
      E_PASS_NO_DIRECTION:
        'Não foi possível determinar a direção do cavalo. Certifique-se de que o cavalo atravessa a imagem.',
      E_PASS_DIRECTION_UNCLEAR: 'Não foi possível determinar com clareza a direção de marcha do cavalo.',
      E_PASS_SINGLE:
        'Foi detetada apenas uma passagem. O cavalo tem de entrar por um lado, atravessar e sair pelo outro, depois voltar a entrar por esse lado, atravessar de volta e sair, para que ambos os lados do cavalo sejam filmados.',
      E_PASS_HORSE_STOPPED:
        'Parece que o cavalo para durante uma passagem. Tem de continuar a mover-se sem parar até ter saído da imagem.',
      E_PASS_SPEED_MISMATCH:
        'Parece que o cavalo se move com um andamento ou velocidade diferente nas duas passagens (por exemplo a passo para um lado e a trote no regresso). Tem de manter o mesmo andamento e a mesma velocidade nas duas passagens.',
      E_PASS_LUNGING:
        'Parece que o cavalo se move em círculo (por exemplo à guia): passa uma vez perto da câmara e outra longe dela. Grave duas passagens em linha reta em frente à câmara, à mesma distância, uma em cada direção.',
      E_CONFIG_NOT_FOUND: 'Algo correu mal do nosso lado. Tente novamente ou contacte o suporte.',
      E_CONFIG_LOAD: 'Algo correu mal do nosso lado. Tente novamente ou contacte o suporte.',
      E_CONFIG_FIX: 'Algo correu mal do nosso lado. Tente novamente ou contacte o suporte.',
      E_DLC_PROCESSING: 'Não conseguimos analisar este vídeo. Tente novamente.',
      E_NO_CSV: 'Não conseguimos terminar a análise. Tente novamente.',
      E_ANALYSIS_DATA: 'Não conseguimos terminar a análise. Tente novamente.',
      E_UPLOAD: 'Não foi possível guardar os resultados da análise. Tente novamente.',
      E_UPLOAD_EMPTY: 'Não foram guardados resultados da análise. Tente novamente.',
      E_GPU_UNAVAILABLE: 'Tivemos um problema temporário. Tente novamente.',
      E_UPLOAD_RESULTS: 'Erro ao guardar os resultados da análise. Tente novamente.',
      E_UNEXPECTED: 'Ocorreu um erro inesperado. Tente novamente ou contacte o suporte.',
    },
  },
  common: {
    cancel: 'Cancelar',
  },
} satisfies Dictionary;
