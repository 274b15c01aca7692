import type { Dictionary } from '../../dictionary';

export default {
  success: {
    emailChangedDetailed: 'E-mail alterado com sucesso! Agora você pode entrar com o novo e-mail.',
    profileUpdated: 'Perfil atualizado com sucesso',
    passwordChanged: 'Senha alterada com sucesso',
  },
} satisfies Dictionary;
