import type { Dictionary } from '../../dictionary';

export default {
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
    insights: {
      summaryTitle: 'O que a análise diz',
      sectionTitles: {
        headBobbing: 'Resultados da cabeça e da pélvis',
        legReach: 'Resultados da amplitude dos membros',
        joints: 'Resultados dos ângulos articulares',
      },
      askAi: 'Perguntar à IA',
      openTab: 'Ver detalhes',
      actions: {
        newAnalysis: 'Nova análise',
        compare: 'Comparar análises',
      },
      yourHorse: 'o seu cavalo',
      legs: {
        leftFront: 'o membro anterior esquerdo',
        rightFront: 'o membro anterior direito',
        leftHind: 'o membro posterior esquerdo',
        rightHind: 'o membro posterior direito',
      },
      pairs: {
        front: 'os membros anteriores',
        hind: 'os membros posteriores',
        both: 'os membros anteriores e posteriores',
      },
      areas: {
        headBobbing: 'Cabeça e pélvis',
        legReach: 'Alcance dos membros',
        joints: 'Ângulos articulares',
      },
      head: {
        intro:
          'Um cavalo que sente desconforto num membro tenta carregá-lo menos: levanta a cabeça quando apoia um anterior dorido, e a pélvis move-se de forma irregular quando lhe dói um posterior. Aqui comparamos estes movimentos entre o lado esquerdo e o direito.',
        frontSound: '{name} leva a cabeça de forma regular sobre os dois membros anteriores.',
        front: {
          moderate:
            '{name} levanta a cabeça um pouco mais quando {leg} está no chão. Pode ser um sinal de desconforto nesse membro, mas não é certo: vale a pena observar melhor.',
          severe:
            '{name} levanta claramente mais a cabeça quando {leg} está no chão. É um sinal típico de desconforto nesse membro: vale a pena mandar avaliar.',
        },
        frontNoSide:
          '{name} leva a cabeça de forma irregular entre os dois anteriores, mas não é claro qual dos membros está envolvido.',
        frontValue:
          'Diferença esquerda-direita: {diff}° no ângulo cabeça-cernelha ({leftValue}° no apoio anterior esquerdo, {rightValue}° no apoio anterior direito).',
        frontDifference: 'Diferença esquerda-direita: {diff}° no ângulo cabeça-cernelha.',
        frontValuePct:
          'Diferença esquerda-direita: {si}% do quanto o ângulo cabeça-cernelha muda em cada passada.',
        verticalAgrees:
          'O movimento de subida e descida da cabeça também aponta para {leg}, o que torna o resultado mais claro.',
        verticalOther:
          'O movimento de subida e descida da cabeça aponta antes para {leg}: grave de novo para ver qual se repete.',
        verticalOnly:
          'Nota-se no movimento de subida e descida da cabeça, que aponta para {leg}; o ângulo cabeça-cernelha mantém-se regular.',
        verticalEven: 'Já o movimento de subida e descida da cabeça é regular.',
        hindSound: 'A pélvis move-se de forma regular sobre os dois membros posteriores.',
        hind: {
          moderate:
            'A pélvis move-se de forma um pouco menos regular quando {leg} está no chão. Pode ser um sinal de desconforto nesse membro, mas não é certo: vale a pena observar melhor.',
          severe:
            'A pélvis move-se de forma claramente irregular quando {leg} está no chão. É um sinal típico de desconforto nesse membro: vale a pena mandar avaliar.',
        },
        hindValue: 'Diferença esquerda-direita: {si}% do movimento de subida e descida da pélvis.',
        hindImpact: 'A diferença nota-se quando o casco posterior assenta.',
        hindPushOff: 'A diferença nota-se quando o casco posterior faz força para sair do chão.',
        hindBoth:
          'A diferença nota-se tanto quando o casco posterior assenta como quando faz força para sair do chão.',
        hindConfirm:
          'Os problemas dos posteriores veem-se menos do que os dos anteriores: observe {name} a trote em linha reta para confirmar.',
        hindWalk:
          'A passo, a pélvis move-se menos do que a trote: um vídeo em que {name} trota mostra os posteriores com mais clareza.',
      },
      compensation: {
        sameSide:
          'Os resultados para {front} e para {hind} estão do mesmo lado: um deles pode ser o cavalo a compensar o outro.',
        diagonal:
          'Os resultados para {front} e para {hind} estão em lados opostos: um posterior dorido pode fazer a cabeça mover-se como se o anterior do outro lado estivesse envolvido, e vice-versa.',
      },
      reach: {
        intro:
          'Um cavalo que poupa um membro encurta muitas vezes o passo: esse membro balança e abre menos do que o oposto. Aqui comparamos até onde chega cada membro, esquerdo contra direito.',
        frontEven: 'Os membros anteriores chegam mais ou menos igualmente longe.',
        hindEven: 'Os membros posteriores chegam mais ou menos igualmente longe.',
        uneven: {
          moderate:
            '{leg} chega menos longe do que o membro oposto (cerca de {diff}° menos). O cavalo pode estar a encurtar o passo desse lado, mas não é certo: vale a pena observar melhor.',
          severe:
            '{leg} chega claramente menos longe do que {other} (cerca de {diff}° menos). O cavalo está provavelmente a encurtar o passo desse lado: vale a pena mandar avaliar.',
        },
        values: 'Abertura média: esquerda {leftValue}°, direita {rightValue}°.',
        openingOther:
          'A abertura dos passos aponta antes para {leg} (cerca de {diff}° menos): grave de novo para ver qual se repete.',
        swing: {
          front: {
            moderate:
              '{leg} balança um pouco menos para trás do que o membro oposto (cerca de {diff}° menos). O cavalo pode estar a encurtar o passo desse lado, mas não é certo: vale a pena observar melhor.',
            severe:
              '{leg} balança claramente menos para trás do que o membro oposto (cerca de {diff}° menos). O cavalo está provavelmente a encurtar o passo desse lado: vale a pena mandar avaliar.',
          },
          hind: {
            moderate:
              '{leg} balança um pouco menos para a frente do que o membro oposto (cerca de {diff}° menos). O cavalo pode estar a encurtar o passo desse lado, mas não é certo: vale a pena observar melhor.',
            severe:
              '{leg} balança claramente menos para a frente do que o membro oposto (cerca de {diff}° menos). O cavalo está provavelmente a encurtar o passo desse lado: vale a pena mandar avaliar.',
          },
          frontValues: 'Balanço médio para trás: esquerda {leftValue}°, direita {rightValue}°.',
          hindValues: 'Balanço médio para a frente: esquerda {leftValue}°, direita {rightValue}°.',
          hindTrot:
            'A trote, o balanço para a frente dos posteriores é o mais fácil de comparar, por isso esta diferença merece atenção.',
        },
        noData: 'Não houve passos nítidos suficientes para comparar até onde chegam os membros.',
      },
      joints: {
        intro:
          'Cada articulação abre e fecha em cada passada. Comparamos as articulações do lado esquerdo e do direito, tendo em conta quanto estes ângulos costumam variar entre dois vídeos de um cavalo saudável.',
        noData:
          'Não foi possível comparar os ângulos articulares: é preciso filmar os dois lados do cavalo, fazendo-o passar diante da câmara uma vez em cada direção.',
        measured:
          'Comparámos os ângulos articulares que {name} apresenta do lado esquerdo e do lado direito.',
        colours:
          'Verde significa dentro da variação habitual; laranja, uma diferença maior do que o habitual.',
        allUsual: 'Todas as diferenças estão dentro da variação habitual entre vídeos.',
        opensLess:
          '{joint} abre menos do que do lado oposto: {diff}° menos na abertura máxima (esquerda {left}°, direita {right}°).',
        foldsLess:
          '{joint} flete menos do que do lado oposto: {diff}° menos na flexão máxima (esquerda {left}°, direita {right}°).',
        rangeLess:
          '{joint} move-se numa amplitude menor do que do lado oposto: {diff}° menos (esquerda {left}°, direita {right}°).',
        fetlockDrop:
          '{joint} desce de forma diferente do lado oposto quando o membro suporta peso: {diff}° de diferença no ponto mais baixo (esquerda {left}°, direita {right}°).',
        fetlockLift:
          '{joint} flete menos do que do lado oposto quando o casco se levanta: {diff}° de diferença (esquerda {left}°, direita {right}°).',
        seenBefore:
          'É mais do que a variação habitual (cerca de ±{range}°) e já foi observado em {dates}: repete-se.',
        beyondUsual:
          'É mais do que a variação habitual entre vídeos (cerca de ±{range}°): grave {name} de novo para ver se se repete.',
        subjects: {
          left: {
            Shoulder: 'a espádua esquerda',
            Elbow: 'o cotovelo esquerdo',
            Carpus: 'o carpo esquerdo (joelho)',
            FrontFetlock: 'o boleto anterior esquerdo',
            Hip: 'a anca esquerda',
            Stifle: 'a soldra esquerda',
            Hock: 'o curvilhão esquerdo',
            HindFetlock: 'o boleto posterior esquerdo',
          },
          right: {
            Shoulder: 'a espádua direita',
            Elbow: 'o cotovelo direito',
            Carpus: 'o carpo direito (joelho)',
            FrontFetlock: 'o boleto anterior direito',
            Hip: 'a anca direita',
            Stifle: 'a soldra direita',
            Hock: 'o curvilhão direito',
            HindFetlock: 'o boleto posterior direito',
          },
        },
      },
      notes: {
        quality:
          'A qualidade do vídeo é limitada: tome estes resultados como uma indicação e, se puder, grave de novo em melhores condições.',
        qualityFewStrides:
          'A qualidade do vídeo é limitada e só foi possível medir poucas passadas: tome estes resultados como uma indicação e grave de novo com mais passadas nítidas.',
        fewStrides:
          'Só foi possível medir poucas passadas, por isso os resultados são menos fiáveis: um vídeo mais longo dá uma imagem mais clara.',
        gait: {
          unknown: 'O andamento não foi reconhecido, por isso foram usados os limites do passo.',
          other:
            'A análise foi feita para passo e trote: com este andamento os resultados são menos fiáveis.',
        },
        oneDirection:
          'O cavalo foi filmado numa só direção: para comparar as articulações dos dois lados, grave-o a passar diante da câmara uma vez em cada direção.',
      },
      report: {
        headNone:
          'A cabeça e a pélvis movem-se de forma regular: nenhum sinal de claudicação nestes movimentos.',
        headLegs: {
          moderate:
            'A cabeça e a pélvis mostram uma assimetria clara, compatível com uma claudicação que afeta {legs}.',
          severe:
            '{name} mostra uma assimetria marcada da cabeça e da pélvis, típica de uma claudicação que afeta {legs}.',
        },
        headLeg: {
          moderate:
            '{name} mostra no movimento uma possível assimetria que afeta {leg}: vale a pena observar melhor.',
          severe: '{name} mostra no movimento uma assimetria marcada que afeta {leg}.',
        },
        headGeneric: '{name} move a cabeça ou a pélvis de forma irregular, sem apontar um membro concreto.',
        reachNone: 'Os membros chegam mais ou menos igualmente longe dos dois lados.',
        reachNoData: 'Não houve passos nítidos suficientes para comparar até onde chegam os membros.',
        reach: {
          moderate: '{pairs} chegam um pouco menos longe de um dos lados: vale a pena observar melhor.',
          severe: '{pairs} chegam claramente menos longe de um dos lados.',
        },
        jointsRepeat:
          'Ângulos articulares: uma diferença esquerda-direita maior do que o habitual já foi observada em {dates}: repete-se, por isso é um resultado claro.',
        jointsBeyond:
          'Ângulos articulares: {name} mostra algumas diferenças esquerda-direita maiores do que a variação habitual entre vídeos.',
        jointsUsual:
          'Ângulos articulares: as diferenças esquerda-direita estão dentro da variação habitual entre vídeos.',
        jointsNeutral: 'Estas medições das articulações são mostradas a título informativo, sem avaliação.',
        historyHead: 'Um resultado semelhante na cabeça já foi observado em {dates}.',
        historyPelvis: 'Um resultado semelhante na pélvis já foi observado em {dates}.',
        historyReachFront: 'Um resultado semelhante no alcance dos anteriores já foi observado em {dates}.',
        historyReachHind: 'Um resultado semelhante no alcance dos posteriores já foi observado em {dates}.',
      },
      cross: {
        headEvenOtherUneven:
          'Nesta análise a cabeça e a pélvis movem-se de forma regular, mas outras secções mostram diferenças ({areas}): vale a pena vê-las também.',
        reachEvenHeadUneven:
          'Os membros chegam igualmente longe, mas a cabeça e a pélvis mostram uma diferença: veja também essa secção.',
        reachUnevenHeadEven:
          'A cabeça e a pélvis movem-se de forma regular, mas o alcance dos membros difere: um passo mais curto pode surgir antes de se notar na cabeça ou na pélvis.',
        otherUneven:
          'Os membros chegam igualmente longe, mas outras secções mostram diferenças ({areas}): vale a pena vê-las também.',
        sectionEven: 'Nada nesta secção aponta para um problema, e as outras secções também são regulares.',
      },
      curiosity: {
        title: 'Sabia que…?',
        headBobbing: {
          one: 'Há muito que os veterinários observam a cabeça para detetar um anterior dorido: a cabeça sobe quando o membro dorido assenta e desce quando assenta o são.',
          two: 'Um cavalo com um posterior dorido também pode acenar com a cabeça, como se lhe doesse um anterior: por isso a cabeça e a pélvis são analisadas em conjunto.',
          three:
            'Pequenas assimetrias são comuns mesmo em cavalos que não claudicam: o que mais conta é o seu tamanho e se se repetem.',
        },
        legReach: {
          one: 'Encurtar o passo é uma das formas de um cavalo proteger um membro dorido: o membro passa menos tempo longe do corpo.',
          two: 'O piso, a ferração e a velocidade mudam até onde um cavalo chega: vídeos feitos em condições semelhantes comparam-se melhor.',
          three:
            'Os membros anteriores suportam cerca de 60% do peso do cavalo, o que ajuda a explicar porque os seus problemas são mais frequentes.',
        },
        joints: {
          one: 'O boleto desce sob o peso do cavalo a cada passo, e desce tanto mais quanto mais peso o membro suporta.',
          two: 'O curvilhão e a soldra do cavalo estão ligados: quando um flete, o outro flete com ele.',
          three:
            'Os ângulos medidos num vídeo nunca são exatamente iguais dos dois lados: por isso cada diferença é comparada com a variação habitual entre vídeos.',
        },
      },
      nextSteps: {
        vet: 'Recomendamos levar {name} a um veterinário e mostrar-lhe esta análise.',
        vetTwo:
          'Uma visita do veterinário é uma boa ideia: mostre-lhe esta análise para que possa examinar {name} onde é preciso.',
        vetThree:
          'Marque uma consulta veterinária para {name} e leve esta análise: ajuda a orientar o exame.',
        rescan: 'Grave uma nova análise dentro de alguns dias para ver se a diferença se repete.',
        repeatFindings: 'Voltar a analisar {name} ao longo do tempo mostra se estes resultados mudam.',
        repeatEven:
          'Volte a analisar {name} de vez em quando: ter registado um movimento regular ajuda a notar cedo as mudanças.',
        conditions: {
          alsoWarm: 'Gravou {name} a frio: um vídeo depois do aquecimento mostra se a diferença se mantém.',
          alsoCold:
            'Gravou {name} depois do aquecimento: um vídeo antes do aquecimento mostra se a diferença existe desde o início.',
          alsoHard:
            'Gravado em piso mole: um vídeo em piso duro pode mostrar diferenças que o piso mole esconde.',
          alsoSoft: 'Gravado em piso duro: um vídeo em piso mole mostra se o piso faz diferença.',
          afterBlock:
            'Gravado depois de um bloqueio anestésico: compare com um vídeo feito antes do bloqueio para ver o que mudou.',
          afterFlexion:
            'Gravado depois de um teste de flexão: compare com um vídeo feito antes do teste para ver o que mudou.',
          shoeingFresh:
            '{name} tem ferração recente: um novo vídeo dentro de algumas semanas mostra se o movimento estabiliza.',
          shoeingDue:
            '{name} tem a ferração por renovar: um vídeo depois da nova ferração mostra se o movimento muda.',
          allGood:
            '{name} move-se de forma regular: acrescentar o piso e o aquecimento a esta análise vai facilitar comparações futuras.',
          add: 'Acrescente a esta análise as condições de gravação (piso e aquecimento): ajudam a interpretar as diferenças e a comparar análises futuras.',
        },
      },
    },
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
    medicalDisclaimer: {
      title: 'Aviso médico',
      description:
        'O Pelmora não é uma ferramenta de diagnóstico. Os resultados são apenas informativos e não substituem o aconselhamento veterinário.',
    },
    tabs: {
      general: 'Geral',
      head: 'Claudicação',
      headBobbing: 'Claudicação',
      legAngles: 'Amplitude dos membros',
      anglesPerTime: 'Ângulos articulares',
    },
    cardBadge: {
      notJudged: 'Não medido',
      anomaliesDetected: 'Anomalias detetadas',
      noIssues: 'Sem problemas',
      measuredOnly: 'Medido',
    },
    legLegend: {
      fine: 'Nada encontrado',
      finding: 'Achado (amarelo, laranja, vermelho: consoante a intensidade)',
      grey: 'Não medido neste vídeo',
    },
    greyReason: {
      noData:
        'Membros a cinzento: este vídeo não mostra passos claros suficientes desse membro para o avaliar.',
      oneDirection:
        'Ângulos articulares a cinzento: o cavalo desloca-se só num sentido, por isso esquerda e direita não podem ser comparadas. Filme-o nos dois sentidos.',
    },
    general: {
      title: 'Resumo geral e anomalias',
      description: 'Veja a análise geral de {name} e o resumo das anomalias detetadas.',
    },
    tabHeaders: {
      headBobbing: {
        title: 'Oscilação da cabeça e da pélvis',
        description: 'Uma oscilação desigual pode indicar claudicação anterior ou posterior.',
      },
      legAngles: {
        title: 'Amplitude dos membros',
        description: 'Uma diferença clara pode indicar uma amplitude de movimento reduzida.',
      },
      anglesPerTime: {
        title: 'Ângulos articulares',
        description:
          'Como as articulações de {name} abrem e fecham durante a passada, comparando o lado esquerdo e o direito.',
      },
    },
    dataUnavailable:
      'Dados de análise detalhados indisponíveis. Os dados dos gráficos só estão disponíveis para ficheiros de análise locais.',
    headBobbing: {
      title: 'Oscilação anterior (cabeça)',
      description:
        'Este gráfico acompanha o movimento da cabeça e dos pés anteriores. A oscilação da cabeça pode indicar uma possível claudicação anterior.',
      walkWarningTitle: 'Análise feita a passo',
      walkWarningDesc:
        'A claudicação deteta-se mais facilmente a trote. Filme o seu cavalo a trote e crie uma nova análise para resultados mais precisos.',
    },
    croupBobbing: {
      title: 'Oscilação posterior (garupa)',
      description:
        'Esta secção analisa o movimento vertical da garupa (pélvis) e dos pés posteriores. Um movimento pélvico assimétrico pode indicar claudicação posterior.',
      detected: 'Oscilação posterior detetada',
      noDetected: 'Nenhuma oscilação posterior detetada',
      noDetectedDesc: 'A análise mostra um movimento pélvico normal, sem irregularidades.',
      walkWarningTitle: 'Análise feita a passo',
      walkWarningDesc:
        'A claudicação deteta-se mais facilmente a trote. Filme o seu cavalo a trote e crie uma nova análise para resultados mais precisos.',
    },
    anomalies: {
      pelvic_asymmetry: 'Assimetria do movimento pélvico',
    },
    hindSide: {
      left: 'posterior esquerdo',
      right: 'posterior direito',
    },
    legAngles: 'Abertura do passo',
    legAnglesDesc: 'Quanto se abre o compasso entre os dois cascos quando cada membro está à frente.',
    angleAsymmetryDetected: 'Assimetria angular detetada',
    frontLegsAnalysis: 'Diferença dos membros anteriores',
    hindLegsAnalysis: 'Diferença dos membros posteriores',
    noAngleIrregularitiesDetected: 'Sem irregularidades angulares',
    noAngleIrregularitiesDetectedDesc: 'A análise mostra ângulos articulares normais, sem irregularidades.',
  },
} satisfies Dictionary;
