import type { Dictionary } from '../../dictionary';

export default {
  common: {
    close: 'Fechar',
    loading: 'A carregar...',
  },
  errors: {
    generic: 'Ocorreu um erro',
  },
  notices: {
    retryFailed: 'Não foi possível reiniciar a análise. Tente novamente daqui a pouco.',
    noteSaveFailed: 'Não foi possível guardar a nota. Tente novamente.',
  },
  horses: {
    sharing: {
      permissionView: 'Só ver',
      permissionAnalyze: 'Ver + Analisar',
    },
  },
  sharing: {
    share: 'Partilhar',
    shareAnalysis: 'Partilhar análise',
    scope:
      'Qualquer pessoa com a ligação pode ver esta análise durante 30 dias. O resto do cavalo continua privado.',
    createLink: 'Partilhar ligação',
    analysisTitle: 'Análise partilhada',
    invitation: 'Veja a análise deste cavalo no Pelmora.',
    copied: 'Ligação copiada',
    failed: 'Não foi possível partilhar. Tente novamente.',
    copyLink: 'Copiar ligação',
    revoke: 'Revogar ligação',
    revoked: 'Ligação revogada',
    newLink: 'Nova ligação',
    expires: 'Expira a {date}',
    activeLinks: 'Ligações ativas',
    noLinks: 'Nenhuma ligação ativa.',
    peopleWithAccess: 'Pessoas com acesso',
    notOpenedYet: 'Ainda ninguém abriu a ligação.',
    onlyYou: 'Só você pode ver esta análise.',
    viaLink: 'Abriu a ligação · {date}',
    viaHorse: 'Cavalo partilhado',
    anonymousViews: 'Aberta {count} vezes sem conta',
    peopleNote: 'Veem-na porque o cavalo está partilhado com eles.',
    manageOnHorse: 'Gerir na página do cavalo',
  },
  analysis: {
    failure: {
      badge: 'A análise do vídeo falhou',
      serviceTitle: 'A análise não terminou devido a um problema do nosso lado',
      serviceDescription:
        'O seu vídeo não é o problema: tivemos uma falha temporária. Pode tentar novamente com o mesmo vídeo, sem o voltar a enviar.',
      title: 'Não foi possível analisar este vídeo',
      description: 'A análise parou porque o vídeo não cumpria um ou mais requisitos.',
      reasonTitle: 'Motivo',
      serviceReasonTimeout: 'A análise demorou mais do que o esperado.',
      serviceReasonGeneric: 'Um problema temporário do nosso lado.',
      tipsTitle: 'Dicas para uma análise bem-sucedida',
      tips: {
        duration: 'O vídeo enviado para análise deve ter de 5 a 45 segundos de movimento claro.',
        framing: 'Mantenha o cavalo inteiro na imagem, das orelhas aos cascos.',
        distance: 'Filme de lado, a cerca de 10 a 15 metros do cavalo.',
        stability: 'Segure o telemóvel imóvel ou use um tripé; não faça zoom enquanto filma.',
        background: 'Escolha um fundo calmo que contraste com o cavalo.',
        twoPasses: 'Filme exatamente duas passagens: uma de ida e outra de volta na mesma linha reta.',
      },
      retrySameVideo: 'Tentar novamente com o mesmo vídeo',
      tryNewVideo: 'Tentar com um novo vídeo',
      contactUs: 'Algo não está a funcionar? Escreva-nos, nós ajudamos.',
    },
  },
  analysisComponents: {
    conditions: {
      surface: 'Piso',
      warmUp: 'Cavalo',
      shoeing: 'Ferração',
      nerveBlock: 'Bloqueio nervoso',
      flexionTest: 'Teste de flexão',
      info: {
        surface: 'O piso em que o cavalo se moveu: macio (areia, relva) ou duro (asfalto, betão).',
        warmUp: 'Se o cavalo estava aquecido ou vinha diretamente da box.',
        shoeing: 'Em que ponto do ciclo de ferração o cavalo está, ou se anda descalço.',
        nerveBlock: 'Se foi feito um bloqueio nervoso antes do vídeo.',
        flexionTest: 'Se foi feito um teste de flexão mesmo antes do vídeo.',
      },
      options: {
        soft: 'Macio',
        hard: 'Duro',
        warm: 'Aquecido',
        cold: 'A frio',
        fresh: 'Acabado de ferrar',
        mid: 'A meio do ciclo',
        due: 'Precisa de ferrar',
        barefoot: 'Descalço',
        yes: 'Sim',
        no: 'Não',
      },
      notGiven: 'Não indicado',
      saveFailed: 'Não foi possível guardar. Tente novamente.',
      nerveBlockNotePlaceholder: 'Que bloqueio, em que membro, quanto tempo antes do vídeo…',
      flexionTestNotePlaceholder: 'Que membro, que articulação, quanto tempo antes do vídeo…',
    },
    infoTable: {
      name: 'Nome',
      gait: 'Andamento',
      confidence: '{confidence}% de confiança',
      fps: 'Taxa de fotogramas',
      anomalies: 'Anomalias',
      videoQuality: 'Qualidade do vídeo',
      analysisQuality: 'Qualidade da análise',
      videoQualityTooltip: {
        issuesTitle: 'Dicas para melhorar a qualidade do vídeo:',
        allGood: 'Ótimo vídeo! Boa luz, resolução e taxa de fotogramas para uma análise precisa.',
      },
      analysisQualityTooltip: {
        issuesTitle: 'O que pode ser melhorado:',
        allGood: 'Está tudo bem! Os resultados da análise são fiáveis.',
      },
      camera: 'Câmara',
      cameraTracking: 'Em seguimento - Estabilizada',
      cameraMixed: 'Mista - Estabilizada',
      modelVersion: 'Versão do modelo',
      modelVersionTooltip:
        'O nosso modelo de IA é melhorado regularmente. Analise com os novos modelos quando estiverem disponíveis para ver as melhorias.',
      note: 'Nota',
      noteEmpty: 'Sem nota',
      notePlaceholder: 'Adicionar uma nota...',
      noteCancel: 'Cancelar',
      noteSave: 'Guardar',
      noteSaving: 'A guardar...',
    },
  },
  analysisDetails: {
    title: 'Análise de {name} de {date}',
    description: 'Ver e gerir a análise',
    loadFailed:
      'Não foi possível carregar a análise. Pode ter sido eliminada ou já não estar partilhada consigo.',
    analysisInfo: 'Informações da análise',
    analysisInfoDescription: 'Detalhes e fiabilidade',
    loadingVideo: 'A carregar o vídeo...',
    videoUnavailable: 'Vídeo temporariamente indisponível. Tente novamente mais tarde.',
    videoError: 'Não foi possível carregar o vídeo. Experimente atualizar a página.',
    videoDownloadStarting: 'A iniciar a transferência do vídeo...',
    videoWait: 'Aguarde enquanto o vídeo carrega',
    loadNow: 'Carregar agora',
    warnings: {
      title: 'Aviso da análise',
      default:
        'Qualidade de análise limitada: foram detetados muito poucos passos. Os resultados podem não ser fiáveis por falta de dados de movimento.',
    },
  },
  qualityFactors: {
    fpsRecord60: 'O vídeo tem {fps} fps. Grave a 60 fps para obter os melhores resultados',
    fpsTooLow: 'O vídeo tem apenas {fps} fps. Movimentos rápidos dos membros podem escapar',
    handheldCamera: 'Detetada câmara na mão. Use um tripé para maior precisão',
    cameraUnknown: 'Não foi possível determinar a estabilidade da câmara',
    videoShort: 'O vídeo é curto ({seconds} s). Uma gravação mais longa dá resultados mais fiáveis',
    videoVeryShort:
      'O vídeo é muito curto ({seconds} s). Grave pelo menos 10 segundos para resultados fiáveis',
    partsHardToSee: 'Algumas partes do cavalo são difíceis de ver. Garanta boa luz e visibilidade total',
    horsePartiallyHidden:
      'O cavalo está parcialmente escondido ou mal iluminado. Garanta que o cavalo inteiro se vê bem',
    backgroundBlend:
      'O cavalo confunde-se com o fundo de {start} a {end}, onde foi difícil segui-lo. Filme em frente a um fundo que contraste com o cavalo',
    legsHardToTrack:
      'Os membros são difíceis de seguir. Garanta que o cavalo inteiro está visível e bem iluminado',
    backHardToTrack: 'O dorso é difícil de seguir. Garanta que o cavalo inteiro está visível e bem iluminado',
    fewSteps: 'Foram detetados poucos passos. Um vídeo mais longo melhoraria a precisão',
    veryFewSteps: 'Foram detetados muito poucos passos. Grave um vídeo mais longo para resultados fiáveis',
    noSteps: 'Não foi possível detetar passos. Experimente outro vídeo',
    stepParity:
      'Os membros esquerdos e direitos mostram números de passos diferentes. Garanta que o cavalo anda a direito',
    gaitUncertain: 'O andamento parece ser {gait}, mas o reconhecimento é incerto',
    gaitUnrecognized:
      'Não foi possível reconhecer o andamento. Garanta que o cavalo anda claramente a passo ou a trote',
    limitedAngles: 'Dados de ângulos dos membros limitados. Garanta que todos os membros se veem bem',
    notEnoughAngles:
      'Dados de ângulos dos membros insuficientes. Verifique se o cavalo está totalmente visível',
    lowFrameRate: 'Uma taxa de fotogramas baixa ({fps} fps) reduz a precisão. Grave a 60 fps',
    frameRate60Recommended: 'A taxa de fotogramas é de {fps} fps. Recomendam-se 60 fps para maior precisão',
    movingCamera: 'Uma câmara em movimento pode reduzir a precisão. Use um tripé sempre que possível',
    phaseMinorIrregularities: 'Pequenas irregularidades na deteção das fases do andamento',
    phaseSomeUnreliable: 'Algumas fases do andamento não foram detetadas de forma fiável',
    phaseUnreliable:
      'A deteção das fases do andamento não é fiável. Experimente um vídeo em que os membros se vejam melhor',
    trackingUnreliable:
      'O seguimento do andamento não é fiável. Garanta que o cavalo mantém um ritmo constante',
    transitionsNoisy:
      'Algumas transições de andamento têm ruído. Um ritmo mais regular melhoraria os resultados',
    transitionsMinorNoise: 'Ligeiro ruído na deteção das transições de andamento',
    rhythmVeryIrregular:
      'O ritmo do andamento é muito irregular. Garanta que o cavalo mantém um ritmo constante',
    rhythmSomewhatIrregular: 'O ritmo do andamento é algo irregular',
    timingUnusual: 'A cadência do andamento parece invulgar. Procure um ritmo natural e regular',
    legsUnevenTracking:
      'Alguns membros são mais difíceis de seguir do que outros. Garanta que todos os membros estão visíveis',
    legsSlightTrackingDifference: 'Ligeira diferença de seguimento entre os membros',
    legPointsLostRepeatedly:
      'Os pontos dos membros perdem-se repetidamente enquanto o cavalo está à vista. Garanta que os membros estão bem iluminados e se destacam do chão',
    legPointsSometimesLost: 'Os pontos dos membros perdem-se por vezes enquanto o cavalo está à vista',
    legTrackingUnstable:
      'O seguimento dos membros é instável, pelo que as medições dos membros são menos fiáveis',
  },
} satisfies Dictionary;
