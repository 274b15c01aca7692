import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    validation: {
      warnings: 'Atenção antes de continuar',
      passed: 'O vídeo parece bom',
      allGood: 'Nenhum problema detetado.',
      error: {
        multipleHorses:
          'Parece que pode haver mais do que um cavalo no vídeo. Grave apenas o cavalo que pretende analisar, sem outros cavalos no enquadramento.',
        cameraFollowingOrStationary:
          'Parece que o cavalo fica quase no mesmo sítio: a câmara pode estar a seguir o cavalo, ou o cavalo pode não estar a atravessar o enquadramento de lado. Mantenha a câmara parada (recomenda-se um tripé) e grave duas passagens em linha reta à frente dela.',
        cameraMoved:
          'Parece que a câmara se move durante a gravação: roda ou desloca-se em relação à posição inicial. Mantenha o telemóvel parado durante todo o vídeo: um suporte ou tripé é o ideal, mas segurá-lo com firmeza na mão também serve.',
        horseClippedTop:
          'Parece que o cavalo está cortado em cima em {percent}% das imagens. Deixe um pouco mais de espaço acima do cavalo.',
        horseClippedBottom:
          'Parece que o cavalo está cortado em baixo em {percent}% das imagens. Deixe um pouco mais de espaço abaixo do cavalo.',
        trimStartsInside:
          'Parece que o vídeo começa com o cavalo já no enquadramento. Comece a gravar antes de o cavalo entrar: tem de entrar por um lado, sair pelo outro, depois voltar a entrar e sair novamente.',
        trimEndsInside:
          'Parece que o vídeo termina com o cavalo ainda no enquadramento. Continue a gravar até o cavalo, depois de voltar no sentido oposto, ter saído do enquadramento.',
        passDidntEnterFromEdge:
          'Parece que uma passagem começa com o cavalo já perto do centro do enquadramento. Cada passagem tem de começar com o cavalo a entrar pela margem do enquadramento.',
        passDidntExitFromEdge:
          'Parece que uma passagem termina antes de o cavalo sair do enquadramento. Cada passagem tem de terminar com o cavalo a sair pelo lado oposto do enquadramento.',
        horseStoppedDuringPass:
          'Parece que o cavalo para durante uma passagem. Tem de continuar a mover-se sem parar até sair do enquadramento.',
        noDirectionalPass:
          'Parece que faltam passagens nos dois sentidos. O cavalo tem de entrar por um lado e sair pelo outro, depois voltar a entrar por esse lado e sair, para que os dois lados do cavalo sejam filmados.',
        singlePass:
          'Parece que há apenas uma passagem clara. Depois de sair, o cavalo tem de voltar a entrar pelo mesmo lado, atravessar de volta e sair, para que o outro lado também seja filmado.',
        noCompletePasses:
          'Não encontrámos duas passagens completas. O cavalo tem de entrar por um lado, atravessar e sair pelo outro, depois voltar a entrar por esse lado, atravessar de volta e sair: assim os dois lados do cavalo são filmados.',
        mountingHorseUnsupported:
          'Parece que uma pessoa está montada no cavalo ou a montá-lo. A análise do cavalo montado ainda não é suportada. Grave o cavalo em liberdade ou conduzido à mão, sem cavaleiro.',
        lungingUnsupported:
          'Parece que o cavalo se está a mover à guia ou em círculo, aproximando-se e afastando-se da câmara. Este tipo de movimento ainda não é suportado. Em vez disso, grave duas passagens em linha reta à frente da câmara: uma da esquerda para a direita e outra da direita para a esquerda, ou vice-versa.',
        depthMovementUnsupported:
          'Parece que o cavalo se move sobretudo na direção da câmara e para longe dela, mudando muito de tamanho. Em vez disso, grave o cavalo de lado com duas passagens em linha reta à frente da câmara: uma da esquerda para a direita e outra da direita para a esquerda, ou vice-versa.',
        tooManyPasses:
          'Parece que há {count} passagens completas. Por agora, use apenas 2 passagens em linha reta, uma em cada sentido.',
        passesSameDirection:
          'Parece que as duas passagens vão no mesmo sentido. A segunda passagem tem de ir no sentido oposto: o cavalo volta a entrar pelo lado por onde saiu, para que o outro lado seja filmado.',
        cameraNotLevel:
          'Parece que o cavalo sobe ou desce visivelmente no enquadramento durante uma passagem. Mantenha a câmara mais nivelada e escolha um percurso o mais plano possível.',
        backgroundLowContrast:
          'De {start} a {end}, o cavalo confunde-se com o fundo: a pelagem tem a mesma cor do que está atrás, por isso os membros não podem ser seguidos de forma fiável. Grave novamente em frente a um fundo que contraste com o cavalo, como uma parede ou uma vedação de outra cor.',
        videoTooDark:
          'Parece que o vídeo está demasiado escuro: o cavalo e os membros não se destacam o suficiente para serem seguidos de forma fiável. Grave novamente à luz do dia ou num local bem iluminado.',
      },
      warning: {
        backgroundLowContrast:
          'De {start} a {end}, o fundo atrás do cavalo tem a cor da pelagem, por isso o cavalo pode ser difícil de seguir. Se possível, grave em frente a um fundo que contraste com o cavalo.',
        horseRarelyVisible:
          'Parece que o cavalo só está visível em {percent}% das imagens. Faça um vídeo curto: comece pouco antes de o cavalo entrar e pare quando ele tiver voltado no sentido oposto e saído do enquadramento.',
        cameraShaky:
          'Parece que o vídeo está tremido: a câmara move-se durante a gravação. Apoie o telemóvel em algo estável ou use um tripé, para que as medições sejam mais precisas.',
        oftenTooFar:
          'Parece que o cavalo está um pouco longe demais em {percent}% das imagens. Aproxime-se um pouco.',
        oftenTooClose:
          'Parece que o cavalo está um pouco perto demais em {percent}% das imagens. Afaste-se um pouco.',
        personOverlappingHorse:
          'Parece que uma pessoa se sobrepõe ao cavalo. Tente manter a pessoa atrás do cavalo, do ponto de vista da câmara, para que o contorno do cavalo continue nítido.',
        passesSpeedMismatch:
          'Parece que as duas passagens têm velocidades diferentes (cerca de {ratio}×). Tente manter uma velocidade semelhante nos dois sentidos.',
        passesDifferentGait:
          'Parece que o cavalo se move num andamento ou velocidade diferente nas duas passagens (por exemplo, a passo num sentido e a trote no regresso). Tem de manter o mesmo andamento e a mesma velocidade nas duas passagens.',
        inconsistentSpeed:
          'Parece que a velocidade do cavalo muda durante uma passagem. Tente manter uma velocidade mais constante até o cavalo sair do enquadramento.',
      },
      info: {
        bothDirectionsDetected: 'Detetadas duas passagens em sentidos opostos.',
      },
      errorBody:
        'Não foi possível verificar este vídeo. Pode continuar mesmo assim, mas se o cavalo não estiver bem enquadrado, a análise pode não funcionar.',
    },
    title: 'Corte o seu vídeo',
    description:
      'Selecione a parte do vídeo que mostra o cavalo. Também pode cortar uma secção do meio em que o cavalo sai do enquadramento.',
    auto: {
      description: 'A Pelmora prepara o seu vídeo automaticamente.',
    },
    tooLarge:
      'O ficheiro de vídeo é demasiado grande (máx. 500MB). Grave clips mais curtos ou comprima o vídeo antes de o enviar.',
    loadFailed: 'Não foi possível carregar o vídeo',
    unsupportedTitle: 'Formato de vídeo não suportado',
    unsupportedDesc: 'Este formato de vídeo não é suportado. Use outro vídeo.',
    processFailed: 'Não foi possível processar o vídeo',
    noVideo: 'Nenhum vídeo carregado',
    tooShort: 'O vídeo tem de ter pelo menos 2 segundos',
    keepFailed: 'Não foi possível guardar o vídeo. Tente novamente.',
    preparing: 'A preparar o seu vídeo…',
    preparingDesc: 'Pré-análise em curso: a procurar as duas passagens e a verificar o vídeo.',
    processing: 'A processar o vídeo...',
    processingDesc: 'A cortar o vídeo e a remover o áudio para o envio. Pode demorar um momento...',
    checking: 'A verificar o vídeo',
    checkingDesc: 'A procurar o cavalo, a verificar o enquadramento e a direção das passagens…',
    fps: '{fps} fps',
    autoUnavailable:
      'A preparação automática não está disponível neste momento. Selecione manualmente a parte do vídeo com as duas passagens.',
    adjustingBanner: 'Está a ajustar a seleção automática à mão.',
    backToAuto: 'Voltar à seleção automática',
    timeline: 'Parte do vídeo a manter',
    cutManually: 'Cortar à mão',
    cutMiddle: 'Cortar a secção do meio',
    removeCut: 'Remover o corte',
    confirm: 'Confirmar e continuar',
    editAgain: 'Editar novamente',
    recordNew: 'Gravar um novo vídeo',
    chooseAnother: 'Escolher outro vídeo',
    keepForLater: 'Guardar para depois',
    delete: 'Eliminar',
    continueAnyway: 'Continuar mesmo assim',
    result: {
      failed: 'O vídeo tem de ser corrigido antes de continuar',
      selectedPart: 'Parte selecionada: {start} – {end}',
      selectedPartWithCut:
        'Parte selecionada: {start} – {end}, sem {cutStart} – {cutEnd} em que o cavalo está fora do enquadramento',
      qualityFailed:
        'Este vídeo é demasiado curto ou a sua qualidade é demasiado baixa para ser analisado. Edite-o ou grave um novo.',
    },
    checkError: {
      title: 'Não foi possível verificar o vídeo',
      body: 'Não conseguimos verificar este vídeo. Pode continuar mesmo assim, mas se o cavalo não estiver bem enquadrado, a análise pode não funcionar.',
    },
  },
} satisfies Dictionary;
