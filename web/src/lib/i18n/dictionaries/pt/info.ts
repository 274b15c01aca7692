import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Ler o nosso blog',
    description: 'Cuidados equinos com IA: análise da marcha, diário de saúde e assistente de IA',
    version: 'Versão',
    versionUnknown: 'Desconhecida',
    longDescription:
      'O Pelmora mede como o seu cavalo se move a partir de um vídeo comum, reúne o diário de saúde e os ficheiros num só lugar e responde às suas perguntas com um assistente de IA que conhece o seu cavalo.',
    develop: 'Desenvolvido por',
    ctaWebsite: 'Visite o nosso site',
    ctaTandivo: 'Sobre a {company}',
    cacheClearedSuccess: 'Cache limpa com sucesso!',
    cacheClearedDesc:
      'Todos os dados em cache foram removidos (incluindo ficheiros) e a sua sessão foi mantida',
    cacheClearError: 'Não foi possível limpar a cache',
    cacheClearErrorDesc: 'Tente novamente ou reinicie a aplicação',
  },
} satisfies Dictionary;
