import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Despesas',
    description: 'Quanto custa {name}, mês a mês, segundo os preços do diário.',
    emptyTitle: 'Ainda sem despesas',
    emptyDescription:
      'Adicione um preço a uma entrada do diário, como a pensão ou uma visita do ferrador, e ele aparece aqui.',
    addBoarding: 'Adicionar pensão',
    plannedTotal: 'Previsto para {month}',
    monthTotal: 'Gasto em {month}',
    sameAsPrevious: 'Igual a {month}',
    vsPrevious: '{change} face a {month}',
    previousMonth: 'Mês anterior',
    nextMonth: 'Mês seguinte',
    byCategory: 'Por categoria',
    recurringNote: 'Custos mensais como a pensão contam em cada mês em que decorrem.',
    nothingPlanned: 'Nada previsto para {month}',
    noCostsThisMonth: 'Sem despesas em {month}',
    trendTitle: 'Últimos 12 meses',
    trendTotal: 'Total: {amount}',
    monthlyAverage: 'Média mensal: {amount}',
    planned: 'previsto',
    forecastTotal: 'Previsto para os próximos 3 meses',
    forecastNote:
      'A previsão conta os custos mensais em curso, as entradas com data futura e as próximas consultas anotadas, ao preço da última.',
    tab: 'Despesas',
    currency: 'Moeda',
    currencyHint: 'Para preços e despesas do diário. Alterá-la não converte os valores já introduzidos.',
  },
} satisfies Dictionary;
