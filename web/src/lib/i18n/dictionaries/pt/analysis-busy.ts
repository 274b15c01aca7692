import type { Dictionary } from '../../dictionary';

export default {
  analysisBusy: {
    deleteVideo: 'Eliminar o vídeo',
    confirmDeleteTitle: 'Eliminar o vídeo não enviado?',
    confirmDeleteDesc: 'O vídeo guardado é eliminado e esta análise não será feita. Não é possível anular.',
    deleted: 'Vídeo eliminado',
    runningTitle: 'Já está em curso uma análise',
    runningDesc: 'Pode iniciar uma nova assim que esta terminar.',
    runningAlertTitle: 'Análise em curso',
    runningAlertDesc: 'Receberá uma notificação quando estiver pronta.',
    openAnalysis: 'Abrir a análise',
    unsentTitle: 'Um vídeo está à espera de ser enviado',
    unsentDesc: 'Antes de iniciar uma nova análise, envie ou elimine o vídeo guardado.',
    unsentAlertDesc: 'Está guardado neste telemóvel e é enviado automaticamente quando a ligação for boa.',
    unsentElsewhereDesc:
      'O envio começou mas não terminou, e o vídeo não está neste telemóvel. Elimine-o para iniciar uma nova análise.',
  },
} satisfies Dictionary;
