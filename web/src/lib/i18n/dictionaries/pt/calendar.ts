import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    title: 'Calendário',
    filterAllHorses: 'Todos os cavalos',
    filterByHorse: 'Filtrar por cavalo',
    dayDetails: 'Detalhes do dia',
    birthdays: 'Aniversários',
    bornOn: 'Nascido em {date}',
    analyses: 'Análises',
    noEvents: 'Nenhum evento neste dia',
    reminders: 'Lembretes',
    foundInFiles: 'Encontradas nos arquivos',
    foundInFilesHint:
      'A IA encontrou estas datas nos seus arquivos. Adicione-as ao diário para receber lembretes, ou anexe o arquivo à entrada existente.',
    planned: 'Previsto',
    alreadyInDiary: 'Já no diário: {entry}, {date}',
    linkFile: 'Anexar o arquivo a esta entrada',
    addToDiary: 'Adicionar ao diário',
    dismiss: 'Descartar',
    fileLinked: 'Arquivo anexado à entrada do diário',
    dateDismissed: 'Data descartada',
    addReminder: 'Adicionar lembrete',
    selectHorse: 'Selecionar cavalo',
    selectCategory: 'Selecionar categoria',
    goToDiary: 'Ir para o diário',
    selectHorseFirst: 'Escolha primeiro um cavalo',
    selectCategoryFirst: 'Escolha primeiro uma categoria',
    legend: 'Legenda',
    noHorses: 'Adicione um cavalo para ver aqui as análises, os lembretes do diário e os aniversários.',
  },
} satisfies Dictionary;
