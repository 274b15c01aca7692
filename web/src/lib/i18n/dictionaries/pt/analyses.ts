import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    queuedTitle: 'À espera de envio',
    queuedHint: 'Guardado neste telemóvel, enviado automaticamente quando a ligação for boa',
    analysesTable: {
      header: {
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
