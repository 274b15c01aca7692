import type { Dictionary } from '../../dictionary';

export default {
  userProfile: {
    imageUploaded: 'Imagem de perfil carregada com sucesso!',
    userNotFound: 'Utilizador não encontrado. Inicie sessão e tente novamente.',
    imageUploadFailed: 'Não foi possível carregar a imagem de perfil. Tente novamente.',
    imageProcessFailed: 'Não foi possível processar a imagem. Tente novamente.',
    imageDeleted: 'Imagem de perfil eliminada com sucesso!',
    imageDeleteFailed: 'Não foi possível eliminar a imagem de perfil. Tente novamente.',
  },
} satisfies Dictionary;
