import type { Dictionary } from '../../dictionary';

export default {
  home: {
    title: 'Início',
    subtitle: 'Os seus cavalos, a sua última análise e as novidades da comunidade num relance',
    startGuide: 'Iniciar o guia',
    analyzedOn: 'analisado em',
    blogDescription: 'Dicas sobre andamento, cuidados e treino no nosso blog.',
    openBlog: 'Abrir o blog',
    card1: {
      horseInEvidence: 'Cavalo em destaque',
      years: 'anos',
      breed: 'Raça',
      age: 'Idade',
      color: 'Pelagem',
      gender: 'Sexo',
      addFirstHorse: 'Adicione o seu primeiro cavalo para o ver aqui.',
      viewHorse: 'Ver cavalo',
      goToHorses: 'Ir para os cavalos',
    },
    card2: {
      lastAnalysis: 'Última análise',
      unknownHorse: 'Cavalo desconhecido',
      recently: 'recentemente',
      gait: 'Andamento',
      anomalies: 'Anomalias',
      analyzeFirstVideo: 'Analise o seu primeiro vídeo para ver aqui o resultado.',
      viewAnalysis: 'Ver análise',
      goToAnalyses: 'Ir para as análises',
    },
    card3: {
      title: 'Cavalo da semana',
      noHorseFoundTitle: 'Sem cavalo da semana',
      noHorseFoundDescription: 'Ainda não foi escolhido nenhum cavalo esta semana. Volte em breve!',
      visitSite: 'Visitar o nosso site',
    },
    videoTips: 'Dicas de vídeo',
  },
} satisfies Dictionary;
