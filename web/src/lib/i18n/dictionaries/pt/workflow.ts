import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'A preparar o vídeo para envio...',
    completed: 'Análise concluída com sucesso!',
    processingResults: 'Análise concluída! A processar os resultados...',
    queued: 'A sua análise vai começar em breve...',
  },
} satisfies Dictionary;
