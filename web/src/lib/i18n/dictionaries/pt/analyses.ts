import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    analyzeNewVideo: 'Analisar novo vídeo',
    description: 'Veja as análises dos seus cavalos',
    queuedTitle: 'À espera de envio',
    queuedHint: 'Guardado neste telemóvel, enviado automaticamente quando a ligação for boa',
    analysesTable: {
      openMenu: 'Abrir menu',
      viewDetails: 'Ver detalhes da análise',
      delete: 'Eliminar análise',
      header: {
        analysisFailedOnlyDesc: 'Esta análise falhou e os resultados não estão disponíveis.',
        analysisProcessingDesc: 'Esta análise ainda está a ser processada. Volte dentro de alguns minutos.',
        analysisProcessing: 'Análise em curso',
        noResults: 'Sem resultados',
        searchBarMobile: 'Pesquisar...',
        searchBarDesktop: 'Pesquisar análises...',
        date: 'Data',
        horse: 'Cavalo',
        duration: 'Duração',
        gait: 'Andamento',
        anomalies: 'Anomalias',
        status: 'Estado',
        quality: 'Qualidade',
        actions: 'Ações',
        detected: 'Detetadas',
        notDetected: 'Não detetadas',
      },
    },
    gaits: {
      walk: 'Passo',
      trot: 'Trote',
      canter: 'Galope',
      gallop: 'Galope largo',
      unknown: 'Desconhecido',
    },
    title: 'Análises',
  },
} satisfies Dictionary;
