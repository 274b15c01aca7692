import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Fechar',
  },
  analysis: {
    tips: {
      sectionTitle: 'Como gravar um bom vídeo',
      bothDirections: {
        title: 'Duas passagens',
        do: 'Filme duas passagens: o cavalo entra por um lado, atravessa e sai pelo outro; depois volta a entrar por esse lado, atravessa de novo e sai. Assim, os dois lados do cavalo ficam filmados',
        dont: 'Não filme só uma passagem, nem comece ou termine o vídeo com o cavalo já dentro do enquadramento',
      },
      duration: {
        title: 'Corte automático',
        do: 'Grave as duas passagens num único vídeo (até 2 minutos): o cavalo entra por um lado e sai pelo outro, depois volta no sentido oposto e sai. O Pelmora guarda automaticamente a parte de que precisa.',
        dont: 'Não pare a gravação antes de o cavalo ter atravessado de volta e saído completamente do enquadramento pelo lado por onde entrou primeiro',
      },
      phonePosition: {
        title: 'Posição do telemóvel',
        do: 'Segure-o na horizontal à altura do peito',
        dont: 'Não grave na vertical nem de demasiado alto/baixo',
      },
      lighting: {
        title: 'Iluminação',
        do: 'Grave ao ar livre com boa luz do dia',
        dont: 'Não grave em locais escuros ou mal iluminados',
      },
      background: {
        title: 'Fundo',
        do: 'Escolha um fundo simples e limpo, de cor diferente da pelagem do cavalo',
        dont: 'Não use fundos confusos ou com muito movimento',
      },
      tripod: {
        title: 'Estabilidade',
        do: 'Use um tripé ou uma superfície estável',
        dont: 'Não grave com o telemóvel na mão se a imagem tremer',
      },
      horseInFrame: {
        title: 'Cavalo no enquadramento',
        do: 'Mantenha o telemóvel parado e enquadre de modo que o cavalo inteiro, das orelhas aos cascos, caiba na imagem enquanto atravessa de um lado ao outro',
        dont: 'Não mova o telemóvel para seguir o cavalo: deixe-o entrar e sair do enquadramento sozinho',
      },
      walkStraight: {
        title: 'Linha reta',
        do: 'Caminhe em linha reta',
        dont: 'Não caminhe em círculos nem em ziguezague',
      },
      avoidZoom: {
        title: 'Sem zoom',
        do: 'Mantenha 8-10 metros de distância do cavalo',
        dont: 'Não faça zoom durante a gravação',
      },
      noOtherHorses: {
        title: 'Nenhum outro cavalo',
        do: 'Filme apenas o cavalo que pretende analisar, sem outros cavalos visíveis',
        dont: 'Não tenha outros cavalos no enquadramento nem no fundo',
      },
    },
  },
  guideTour: {
    tipProgress: 'Dica {current} de {total}',
    bntPrev: 'Anterior',
    bntNext: 'Seguinte',
    bntStart: 'Começar',
    bntRestart: 'Reiniciar o guia',
  },
  analysisQuiz: {
    title: 'Antes da sua primeira análise, um breve questionário',
    description:
      'Sete perguntas rápidas para o ajudar a gravar um vídeo que o Pelmora consiga analisar. Cada resposta inclui uma explicação.',
    continueToQuiz: 'Questionário rápido',
    start: 'Iniciar questionário',
    questionProgress: 'Pergunta {current} de {total}',
    correct: 'Correto!',
    incorrect: 'Não exatamente.',
    next: 'Pergunta seguinte',
    finish: 'Continuar para o vídeo',
    questions: {
      passes: {
        question: 'O que deve conter a sua gravação?',
        option0: 'Uma passagem limpa: se o cavalo se mover bem, uma chega.',
        option1: 'Duas passagens completas, uma em cada sentido, uma logo a seguir à outra.',
        explanation:
          'O Pelmora compara os dois lados do cavalo: o cavalo entra por um lado, atravessa e sai pelo outro, depois volta a entrar por esse lado, atravessa de novo e sai. Se gravar mais passagens, a pré-análise guarda automaticamente o melhor par.',
      },
      turn: {
        question: 'Onde deve o cavalo dar a volta entre as duas passagens?',
        option0: 'Fora do enquadramento, depois de ter saído completamente da imagem.',
        option1: 'No meio do enquadramento, para nunca sair da imagem.',
        explanation:
          'Cada passagem conta desde que o cavalo entra no enquadramento até sair. Se der a volta dentro do enquadramento, as duas passagens fundem-se numa só e a análise falha.',
      },
      stillCamera: {
        question: 'O que deve a câmara fazer enquanto o cavalo passa?',
        option0: 'Seguir o cavalo e fazer zoom para o manter grande e centrado.',
        option1: 'Ficar completamente parada, sem zoom: o cavalo atravessa o enquadramento e sai.',
        explanation:
          'Com a câmara parada, o cavalo entra e sai do enquadramento, e é assim que o Pelmora encontra as passagens. Seguir o cavalo ou fazer zoom também altera o tamanho e o movimento do cavalo na imagem.',
      },
      size: {
        question: 'Que tamanho deve ter o cavalo no enquadramento?',
        option0: 'Grande, a ocupar quase toda a largura do enquadramento, para que se veja cada pormenor.',
        option1:
          'Cerca de um quarto da largura do enquadramento, filmado a 8–10 m, com o corpo todo visível.',
        explanation:
          'Se o cavalo parecer demasiado grande ou demasiado pequeno no enquadramento, a análise para. Filmar de lado a 8–10 m dá o tamanho certo.',
      },
      orientation: {
        question: 'Como deve segurar o telemóvel?',
        option0: 'Na horizontal (paisagem), à altura do peito, num tripé ou apoio estável.',
        option1: 'Na vertical (retrato), para que o cavalo inteiro caiba da cabeça aos cascos.',
        explanation:
          'Na horizontal, o cavalo tem espaço para atravessar o enquadramento e cada passagem dura o suficiente. Uma câmara estável à altura do peito evita ângulos distorcidos.',
      },
      environment: {
        question: 'O que pode aparecer na imagem durante as passagens?',
        option0: 'Apenas o cavalo a analisar, com boa luz e sem nada a passar à frente dele.',
        option1: 'Outros cavalos não fazem mal, desde que fiquem no fundo.',
        explanation:
          'Outros cavalos podem confundir a deteção, e pessoas, vedações ou objetos à frente do cavalo escondem pontos do corpo. Um fundo liso que contraste com a pelagem também ajuda.',
      },
      autoCut: {
        question: 'Como grava as duas passagens?',
        option0:
          'Num único vídeo: comece a gravar e faça o cavalo entrar por um lado, atravessar e sair pelo outro, voltar a entrar por esse lado, atravessar de novo e sair. Tem até 2 minutos.',
        option1: 'Parar a gravação depois de cada passagem e fazer um vídeo separado para cada uma.',
        explanation:
          'Deixe simplesmente a câmara a gravar: há tempo para ir buscar o cavalo e fazer as duas passagens. A pré-análise guarda depois automaticamente só as duas passagens e, se o vídeo estiver bem, pode enviá-lo para a análise final.',
      },
    },
  },
} satisfies Dictionary;
