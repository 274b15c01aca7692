import type { Dictionary } from '../../dictionary';

export default {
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
