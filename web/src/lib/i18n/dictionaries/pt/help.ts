import type { Dictionary } from '../../dictionary';

export default {
  help: {
    accountSettings: {
      title: 'Perfil do usuário',
      description: 'Veja ou edite as informações do seu perfil',
      loadingUserInfo: 'Carregando informações do usuário...',
      notSet: 'Não definido',
      image: {
        title: 'Foto do perfil',
      },
      basic: {
        title: 'Informações básicas',
        username: 'Nome de usuário',
        firstName: 'Nome',
        lastName: 'Sobrenome',
      },
      email: {
        title: 'Endereço de e-mail',
      },
      security: {
        title: 'Segurança',
        password: 'Senha',
        status: 'Status da conta',
      },
      overview: {
        title: 'Visão geral da conta',
      },
    },
  },
} satisfies Dictionary;
