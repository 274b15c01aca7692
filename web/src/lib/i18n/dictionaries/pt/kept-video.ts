import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    title: 'Análises',
  },
  analysis: {
    analyzeBtn: 'Analisar vídeo',
  },
  common: {
    back: 'Voltar',
  },
  keptVideos: {
    pageTitle: 'Vídeo guardado para mais tarde',
    pageDescription: '{name} · verificado a {date}',
    notFound: 'Este vídeo já não está neste telemóvel.',
    notCounted: 'Este vídeo ainda não foi enviado e só conta como análise quando o analisar.',
    keepForLater: 'Guardar para mais tarde',
    delete: 'Eliminar',
    confirmDeleteTitle: 'Eliminar este vídeo?',
    confirmDeleteDesc: 'O vídeo guardado neste telemóvel será eliminado. Esta ação não pode ser desfeita.',
    deleted: 'Vídeo eliminado.',
  },
  videoEditor: {
    validation: {
      warnings: 'Atenção antes de continuar',
      passed: 'O vídeo parece bom',
      allGood: 'Nenhum problema detetado.',
    },
  },
} satisfies Dictionary;
