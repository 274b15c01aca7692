import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Dados do cavalo não carregados',
    videoEditorLoadFailed: 'Não foi possível carregar o editor de vídeo',
    videoSaveFailed: 'Não foi possível guardar o vídeo processado',
    generic: 'Ocorreu um erro',
    saveFailed: 'Não foi possível guardar a entrada',
    usernameRequired: 'O nome de usuário é obrigatório',
    usernameLength: 'O nome de usuário não pode ter mais de 50 caracteres',
    firstNameLength: 'O nome não pode ter mais de 100 caracteres',
    lastNameLength: 'O sobrenome não pode ter mais de 100 caracteres',
    usernameTaken: 'O nome de usuário já está em uso ou é inválido',
    invalidRequest: 'Solicitação inválida. Verifique os dados informados.',
    unauthorized: 'Não autorizado',
    updateFailed: 'Não foi possível atualizar as informações do usuário. Tente novamente.',
    fileUpload: 'Não foi possível ler a imagem. Escolha outro arquivo.',
    required: 'é obrigatório',
    forbidden: 'Não tem permissão para fazer isto.',
    notFound: 'Já não existia.',
    deleteFailed: 'Não foi possível eliminar a entrada. Tente novamente.',
  },
} satisfies Dictionary;
