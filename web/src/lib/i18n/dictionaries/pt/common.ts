import type { Dictionary } from '../../dictionary';

export default {
  common: {
    her: 'seu',
    his: 'seu',
    name: 'Nome',
    cancel: 'Cancelar',
    login: 'Iniciar sessão',
    selectLanguage: 'Selecionar idioma',
    interfaceReady: 'A interface está pronta e a funcionar.',
    select: 'Selecionar',
    na: 'N/D',
    save: 'Guardar',
    saving: 'A guardar...',
    delete: 'Eliminar',
    deleting: 'A eliminar...',
    previous: 'Anterior',
    next: 'Seguinte',
    search: 'Pesquisar...',
    noMatches: 'Sem correspondências',
    selectOption: 'Selecione uma opção',
    back: 'Voltar',
    remove: 'Remover',
    offlineMessage:
      'Está offline. Algumas coisas não vão funcionar, e o que alterar será enviado quando voltar a estar online.',
    noInternetMessage:
      'Está ligado a uma rede, mas esta não chega à internet. Verifique o Wi-Fi ou os dados móveis: o que alterar será enviado quando a ligação voltar.',
    serverDownMessage:
      'Neste momento não é possível aceder ao Pelmora. A sua ligação está boa: o problema é do nosso lado, e o que alterar será enviado assim que voltar a funcionar.',
    serverSlowMessage:
      'O Pelmora está a responder lentamente neste momento. A sua ligação está boa: o que alterar será enviado assim que possível.',
    checking: 'A verificar...',
    close: 'Fechar',
    loading: 'A carregar...',
    splashOffline: 'Está offline. Ligue-se à internet e tente novamente.',
    splashNoInternet:
      'A sua ligação não chega à internet. Verifique o Wi-Fi ou os dados móveis e tente novamente.',
    splashServerDown:
      'O servidor do Pelmora não está a responder. A sua ligação está bem: tente novamente dentro de alguns minutos.',
    splashServerSlow:
      'O servidor do Pelmora está a responder devagar. A sua ligação está bem: pode demorar um pouco mais.',
    retry: 'Tentar novamente',
    error: 'Erro',
    backToHome: 'Voltar ao início',
    profile: 'Perfil',
    edit: 'Editar',
    deleteAccount: 'Excluir conta',
    email: 'E-mail',
    statusLabels: {
      active: 'Ativa',
      inactive: 'Inativa',
    },
    users: 'Usuários',
    from: 'De',
    to: 'Até',
    pickDate: 'Escolha uma data',
    add: 'Adicionar',
    update: 'Atualizar',
    created: 'Criado',
    updated: 'Atualizado',
  },
} satisfies Dictionary;
