import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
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
