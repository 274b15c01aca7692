import type { Dictionary } from '../../dictionary';

export default {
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
