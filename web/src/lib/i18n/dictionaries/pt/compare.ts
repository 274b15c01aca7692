import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Selecione pelo menos 2 análises do mesmo andamento para comparar',
    selectTwo: 'Selecione pelo menos 2 análises do mesmo cavalo e andamento para comparar',
    only: 'apenas',
    cancelCompare: 'Cancelar',
    compareMode: 'Comparar',
    compareSelected: 'Comparar ({count})',
    advancedView: 'Vista avançada',
    title: 'Comparar análises',
    pageTitle: 'Comparação: {name}',
    analysesCount: '{count} análises',
    overTime: 'Ao longo do tempo',
    overTimeDescription:
      'As observações de cada análise, da mais antiga para a mais recente. Toque numa data para a comparar com a análise anterior.',
    comparing: 'A comparar',
    earlier: 'Anterior',
    later: 'Posterior',
    conditionsDiffer: 'Gravadas em condições diferentes',
    conditionsDifferDescription:
      'O piso, o aquecimento, a ferração ou um teste de diagnóstico podem alterar o movimento por si só: tenha-o em conta ao ler as mudanças.',
    conditionsNone: 'Não foram indicadas condições de gravação.',
    pairTitle: 'Lado a lado',
    openAnalysis: 'Abrir análise',
    measurements: 'Medições',
    measurementsDescription:
      'Os valores das duas análises e como mudaram. Uma seta assinala uma mudança maior do que a variação habitual entre gravações.',
    change: 'Mudança',
    rangePct: 'Diferença (% da amplitude)',
    recording: 'Gravação',
    error: 'Erro',
    labels: {
      fps: 'Fotogramas por segundo',
      frontLegs: 'Membros anteriores',
      hindLegs: 'Membros posteriores',
      rom: 'Amplitude de movimento',
      gaitMetrics: 'Ritmo do andamento',
      jointStatistics: 'Amplitude das articulações',
      headNoseAngle: 'Ângulo cabeça–nariz',
      headWitherAngle: 'Ângulo cabeça–garrote',
      rhythmRegularity: 'Regularidade do ritmo',
      diagonalSyncRatio: 'Sincronia diagonal',
      lateralAsyncRatio: 'Assincronia lateral',
      leftFrontStance: 'Apoio anterior esquerdo',
      rightFrontStance: 'Apoio anterior direito',
      asymmetry: 'Assimetria',
      difference: 'Diferença',
      stats: {
        mean: 'Média',
        median: 'Mediana',
        stdDev: 'Desvio padrão',
        min: 'Mínimo',
        max: 'Máximo',
      },
      metrics: {
        open: 'Mais aberto',
        closed: 'Mais fechado',
        range: 'Amplitude',
      },
    },
    insights: {
      title: 'O que mudou',
      trends: {
        improved: 'Melhorou',
        worsened: 'Piorou',
        mixed: 'Misto',
        unchanged: 'Sem alteração',
        noData: 'Dados insuficientes',
      },
      subjects: {
        head: 'porte da cabeça',
        pelvis: 'movimento da pélvis',
        reachFront: 'alcance dos membros anteriores',
        reachHind: 'alcance dos membros posteriores',
      },
      levels: {
        none: 'não significativa',
        moderate: 'possível',
        severe: 'marcada',
      },
      grades: {
        none: 'não significativa',
        moderate: 'incerta',
        severe: 'marcada',
      },
      pairLegs: {
        front: 'os membros anteriores',
        hind: 'os membros posteriores',
      },
      finding: {
        noData: '{subject}: dados insuficientes numa das duas análises para comparar.',
        stillNone: '{subject}: continua sem diferença significativa.',
        appeared: '{subject}: surgiu uma diferença {level} que envolve {leg}.',
        resolved: '{subject}: a diferença que envolvia {leg} já não se vê.',
        sideChanged: '{subject}: a diferença passou de {previousLeg} para {leg} ({level}).',
        unchanged: '{subject}: uma diferença {level} que envolve {leg}, como antes.',
        decreased: '{subject}: a diferença que envolve {leg} desceu de {from} para {to}.',
        increased: '{subject}: a diferença que envolve {leg} subiu de {from} para {to}.',
      },
      headline: {
        improved: 'Em comparação com a análise de {date}, {name} mostra sinais de melhoria.',
        worsened: 'Em comparação com a análise de {date}, {name} mostra diferenças maiores.',
        mixed:
          'Em comparação com a análise de {date}, algumas observações de {name} melhoraram e outras não.',
        unchanged: 'Em comparação com a análise de {date}, {name} move-se mais ou menos da mesma forma.',
        noData:
          'Em comparação com a análise de {date}, não há dados suficientes para dizer como {name} mudou.',
      },
      period: {
        improved: 'Em {count} análises desde {date}, as observações passaram de {from} para {to}.',
        worsened: 'Em {count} análises desde {date}, as observações passaram de {from} para {to}.',
        unchanged: 'Em {count} análises desde {date}, as observações mantiveram-se: {to}.',
      },
      overall: {
        none: 'nenhuma observação significativa',
        mild: 'observações ligeiras',
        moderate: 'observações a examinar',
        severe: 'observações marcadas',
      },
      nextSteps: {
        vet: 'Recomendamos que {name} seja examinado por um veterinário e que lhe mostre as duas análises.',
        confirm: 'Grave outra análise dentro de algumas semanas para confirmar a melhoria.',
        monitor: 'Continue a gravar de vez em quando: uma série de análises mostra cedo as mudanças.',
      },
      notes: {
        sameDay:
          'As duas análises foram gravadas com menos de um dia de intervalo: as diferenças podem refletir o momento mais do que uma tendência.',
        lessReliable:
          'Uma das duas análises tem um aviso ou uma qualidade de vídeo baixa, por isso esta comparação é menos fiável.',
        sideChanged:
          'Uma observação mudou de lado entre as duas análises: acontece com observações ligeiras e justifica uma nova gravação.',
      },
    },
  },
} satisfies Dictionary;
