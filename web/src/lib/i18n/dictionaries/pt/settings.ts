import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Termos de Serviço',
    privacyPolicy: 'Política de Privacidade',
    accountDeleted: 'Conta excluída com sucesso',
    deleteAccountPermissionDenied: 'Você não tem permissão para excluir esta conta',
    accountNotFound: 'Conta não encontrada',
    deleteAccountFailed: 'Não foi possível excluir a conta. Tente novamente.',
    title: 'Definições',
    pageDataSection: 'Dados',
    pageDataClearCache: 'Limpar cache',
    pageDataClearCacheDesc: 'Remover todos os dados em cache mantendo a sua sessão',
  },
} satisfies Dictionary;
