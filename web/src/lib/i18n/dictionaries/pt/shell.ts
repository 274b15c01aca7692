import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Nova conversa',
    btnAddFiles: 'Adicionar ficheiros',
    btnNewAnalysis: 'Nova análise',
    analyzingVideo: 'A analisar o vídeo...',
    profileMenu: {
      profile: 'Perfil',
      settings: 'Definições',
      contact: 'Contacte-nos',
      info: 'Informações',
      logout: 'Terminar sessão',
    },
    notifications: {
      title: 'Notificações',
      markAllRead: 'Marcar todas como lidas',
      noNotificationsTitle: 'Ainda não há notificações',
      noNotificationsDescription: 'Quando houver novidades das suas análises, aparecerão aqui',
      clearAll: 'Limpar todas as notificações',
      horse: 'Cavalo',
      remove: 'Remover notificação',
      timeAgo: {
        daysAgo: 'há {count} d',
        hoursAgo: 'há {count} h',
        minutesAgo: 'há {count} min',
        justNow: 'Agora mesmo',
      },
    },
  },
  sidebar: {
    home: 'Início',
    horses: 'Cavalos',
    analyses: 'Análises',
    files: 'Ficheiros',
    calendar: 'Calendário',
    help: 'Ajuda',
    admin: 'Administração',
  },
  imageCropper: {
    zoom: 'Ampliação',
    discard: 'Descartar a nova foto',
    save: 'Guardar a foto',
    edit: 'Alterar a foto',
    remove: 'Remover a foto',
  },
  userProfile: {
    imageUploaded: 'Imagem de perfil carregada com sucesso!',
    userNotFound: 'Utilizador não encontrado. Inicie sessão e tente novamente.',
    imageUploadFailed: 'Não foi possível carregar a imagem de perfil. Tente novamente.',
    imageProcessFailed: 'Não foi possível processar a imagem. Tente novamente.',
    imageDeleted: 'Imagem de perfil eliminada com sucesso!',
    imageDeleteFailed: 'Não foi possível eliminar a imagem de perfil. Tente novamente.',
  },
  common: {
    splashOffline: 'Está offline. Ligue-se à internet e tente novamente.',
    splashNoInternet:
      'A sua ligação não chega à internet. Verifique o Wi-Fi ou os dados móveis e tente novamente.',
    splashServerDown:
      'O servidor do Pelmora não está a responder. A sua ligação está bem: tente novamente dentro de alguns minutos.',
    splashServerSlow:
      'O servidor do Pelmora está a responder devagar. A sua ligação está bem: pode demorar um pouco mais.',
    retry: 'Tentar novamente',
    error: 'Erro',
    backToHome: 'Voltar ao início',
  },
  analysisWizard: {
    uploadingVideo: 'A enviar o vídeo… {percent}%',
  },
} satisfies Dictionary;
