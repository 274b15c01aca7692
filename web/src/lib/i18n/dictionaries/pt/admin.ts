import type { Dictionary } from '../../dictionary';

export default {
  admin: {
    title: 'Administração',
    users: {
      search: 'Pesquisar por nome, usuário, e-mail ou ID',
      searchButton: 'Pesquisar',
      sort: 'Ordenar por',
      newest: 'Contas mais recentes',
      lastLogin: 'Último acesso',
      refresh: 'Atualizar',
      apiUpdateRequired: 'O gerenciamento de usuários requer a versão mais recente da API da Pelmora.',
      accessRequired: 'É necessário acesso de administrador para ver os usuários.',
      loadError: 'Não foi possível carregar os usuários. Tente atualizar.',
      results: 'Mostrando {first}–{last} de {total} usuários',
      joined: 'Cadastro',
      usage: 'Cavalos {horses} · Análises {analyses}',
    },
    selectHorse: {
      title: 'Escolher o cavalo da semana',
      description: 'Escolha um cavalo e uma semana',
    },
    form: {
      horseId: 'ID do cavalo (GUID)',
      weekStartDate: 'Início da semana (segunda-feira)',
      notes: 'Notas (opcional)',
      notesPlaceholder: 'Adicionar notas...',
    },
    requirements: {
      title: 'Requisitos',
      item1: 'O cavalo deve ter foto de perfil',
      item2: 'O proprietário deve ter foto de perfil',
      item3: 'A escolha é salva como um registro fixo',
    },
    buttons: {
      reset: 'Limpar',
      select: 'Escolher cavalo',
      selecting: 'Escolhendo...',
    },
    errors: {
      horseIdRequired: 'O ID do cavalo é obrigatório',
      invalidGuid: 'Formato de GUID inválido',
      weekDateRequired: 'O início da semana é obrigatório',
      fixErrors: 'Corrija os erros do formulário',
      failed: 'Não foi possível escolher o cavalo',
    },
    success: {
      selected: 'Cavalo escolhido para a semana {week}',
    },
  },
} satisfies Dictionary;
