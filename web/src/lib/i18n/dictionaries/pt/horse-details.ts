import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Nova entrada',
    diaryNoResults: 'Nenhuma entrada corresponde à pesquisa.',
    tabInfo: 'Informações',
    tabDiary: 'Diário',
    tabAnalyses: 'Análises',
    tabDocuments: 'Ficheiros',
    loadFailed: 'Não foi possível carregar os dados do cavalo',
    imageLoadFailed: 'Não foi possível carregar a imagem. Tente novamente.',
    birthdayBadge: 'Feliz aniversário!',
    description:
      'Tudo sobre {name} num só lugar: o {possessive} perfil, diário, despesas, análises e ficheiros.',
    chatAboutHorse: 'Perguntar sobre {name}',
    infoTitle: 'Informações',
    infoDescription: 'Perfil e identificação do cavalo.',
    analysesDescription:
      'Análises dos andamentos deste cavalo. Selecione duas do mesmo andamento para as comparar.',
    diaryDescription: 'Notas de cuidados, saúde e treino de {name}.',
    diarySearch: 'Pesquisar no diário…',
  },
} satisfies Dictionary;
