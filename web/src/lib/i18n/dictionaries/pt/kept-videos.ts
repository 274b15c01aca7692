import type { Dictionary } from '../../dictionary';

export default {
  keptVideos: {
    listTitle: 'Guardados para mais tarde',
    listHint: 'Verificados neste telemóvel, ainda não enviados. Abra um para o analisar.',
    notSent: 'Não enviado',
    pageTitle: 'Vídeo guardado para mais tarde',
    pageDescription: '{name} · verificado a {date}',
    notFound: 'Este vídeo já não está neste telemóvel.',
    notCounted: 'Este vídeo ainda não foi enviado e só conta como análise quando o analisar.',
    keepForLater: 'Guardar para mais tarde',
    delete: 'Eliminar',
    confirmDeleteTitle: 'Eliminar este vídeo?',
    confirmDeleteDesc: 'O vídeo guardado neste telemóvel será eliminado. Esta ação não pode ser desfeita.',
    deleted: 'Vídeo eliminado.',
    keptToast: 'Vídeo guardado neste telemóvel. Encontra-o em Análises quando o quiser analisar.',
  },
} satisfies Dictionary;
