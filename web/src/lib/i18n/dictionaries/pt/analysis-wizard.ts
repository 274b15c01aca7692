import type { Dictionary } from '../../dictionary';

export default {
  analysisWizard: {
    queuedSendNow: 'Tentar enviar agora',
    step1Label: 'Escolher cavalo',
    step2Label: 'Adicionar vídeo',
    preAnalysisLabel: 'Pré-análise',
    step3Label: 'Análise',
    step1Title: 'Selecione um cavalo para analisar',
    step1Description: 'Escolha da sua lista o cavalo que quer analisar.',
    step2Title: 'Adicione um vídeo de {name}',
    step2Description: 'Grave ou envie um vídeo',
    addVideoFirst: 'Primeiro grave ou envie um vídeo',
    videoQualityBlocked: 'Este vídeo não pode ser analisado: veja as verificações acima',
    preAnalysisTitle: 'Pré-análise do vídeo',
    step3Title: 'Análise em curso',
    queuedPageTitle: 'A aguardar envio',
    queuedTitle: 'Vídeo guardado, à espera de uma ligação melhor',
    queuedDesc:
      'Não conseguimos terminar de enviar o vídeo, provavelmente porque a ligação é fraca. Nada se perde: está guardado neste telemóvel.',
    queuedWhen:
      'É enviado automaticamente assim que a ligação for boa enquanto a Pelmora estiver aberta, ou da próxima vez que abrir a app. Receberá uma notificação quando a análise estiver pronta.',
    queuedGoToAnalyses: 'Ir para as análises',
    timeLeftMinutes: 'Faltam ~{minutes} min',
    timeLeftSeconds: 'Faltam ~{seconds} s',
    slowConnectionTitle: 'Ligação lenta',
    retryingConnectionDesc:
      'A ligação caiu: a tentar novamente. Mantenha a Pelmora aberta; se não recuperar, o vídeo é guardado e enviado mais tarde.',
    slowConnectionDesc:
      'O envio está a demorar mais do que o habitual. Mantenha a Pelmora aberta: se a ligação cair, o vídeo é guardado e enviado mais tarde.',
    step3CanLeaveDesktop:
      'O seu vídeo foi enviado. Já pode ver outras páginas da app. Receberá uma notificação na app quando a análise estiver pronta, ou pode continuar à espera aqui.',
    step3KeepOpen: 'Mantenha a app aberta enquanto enviamos o seu vídeo. Só demora um momento.',
    uploadingVideo: 'A enviar o vídeo… {percent}%',
  },
} satisfies Dictionary;
