import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Dica {current} de {total}',
    bntPrev: 'Anterior',
    bntNext: 'Seguinte',
    bntStart: 'Começar',
    bntRestart: 'Reiniciar o guia',
    title: 'Primeiros passos com o Pelmora',
    stepProgress: 'Passo {current} de {total}',
    welcome: {
      title: 'Bem-vindo ao Pelmora!',
      description:
        'O Pelmora cuida dos seus cavalos: análise da marcha a partir de um vídeo, um diário de saúde e um assistente de IA que conhece os seus cavalos. Esta breve visita mostra-lhe tudo.',
    },
    horses: {
      title: 'Gira os seus cavalos',
      description:
        'Adicione cada cavalo com foto, raça e detalhes. Tudo o que registar fica guardado por cavalo.',
    },
    createAnalysis: {
      title: 'Crie uma análise da marcha',
      description:
        'Filme o seu cavalo a passo ou a trote e envie o vídeo. O Pelmora mede o movimento e procura irregularidades.',
    },
    results: {
      title: 'Explore os resultados',
      description:
        'Veja a simetria de cada membro, os valores principais e o vídeo marcado, com uma explicação do que significam.',
    },
    compare: {
      title: 'Compare ao longo do tempo',
      description:
        'Coloque análises lado a lado para ver como o seu cavalo evolui após um tratamento, treino ou pausa.',
    },
    diary: {
      title: 'Diário e lembretes',
      description:
        'Registe visitas do veterinário, marcações do ferrador, alimentação e custos, e receba lembretes do que está para vir.',
    },
    files: {
      title: 'Ficheiros lidos pela IA',
      description:
        'Guarde relatórios veterinários, radiografias e faturas. A Pelmora IA lê cada ficheiro, dá-lhe um nome claro e anota as suas datas.',
    },
    aiChat: {
      title: 'Converse com a Pelmora IA',
      description:
        'Faça perguntas sobre o seu cavalo. O assistente conhece as suas análises, o seu diário e os seus ficheiros.',
    },
    sharing: {
      title: 'Partilhe e colabore',
      description:
        'Partilhe um cavalo com o veterinário, treinador ou ferrador e escolha o que cada um pode ver ou editar.',
    },
    notifications: {
      title: 'Mantenha-se a par',
      description:
        'Receba uma notificação quando uma análise estiver pronta, um lembrete vencer ou alguém partilhar um cavalo consigo.',
    },
    ready: {
      title: 'Está pronto para usar o Pelmora!',
      description:
        'Comece por adicionar um cavalo ou gravar um primeiro vídeo. Pode reiniciar esta visita a partir da página inicial a qualquer momento.',
    },
  },
} satisfies Dictionary;
