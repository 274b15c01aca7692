import type { Dictionary } from '../../dictionary';

export default {
  sync: {
    failedTitle: 'Ainda não enviado.',
    discardedForbidden:
      'Uma alteração não foi guardada porque esta conta não tem permissão para a fazer (o cavalo pode pertencer a outra conta ou já não ser seu).',
    discardedGone: 'Uma alteração não foi guardada porque o cavalo ou o registo já não existe.',
    discardedInvalid: 'Não foi possível guardar uma alteração. Faça-a novamente, por favor.',
    serverUnavailable:
      'Neste momento não é possível aceder ao Pelmora. Está tudo guardado neste dispositivo: vamos tentar novamente daqui a pouco.',
    genericError:
      'Algo não correu bem. Está tudo guardado neste dispositivo: vamos tentar novamente daqui a pouco.',
    dismiss: 'Fechar',
  },
} satisfies Dictionary;
