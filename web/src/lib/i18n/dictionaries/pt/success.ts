import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Entrada adicionada com sucesso',
    entryUpdated: 'Entrada atualizada com sucesso',
    horseUpdated: 'Cavalo atualizado com sucesso',
    emailChangedDetailed: 'E-mail alterado com sucesso! Agora você pode entrar com o novo e-mail.',
    profileUpdated: 'Perfil atualizado com sucesso',
    passwordChanged: 'Senha alterada com sucesso',
    entryDeleted: 'Entrada eliminada',
  },
} satisfies Dictionary;
