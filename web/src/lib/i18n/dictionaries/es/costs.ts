import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Gastos',
    description: 'Lo que cuesta {name}, mes a mes, según los precios del diario.',
    emptyTitle: 'Aún no hay gastos',
    emptyDescription:
      'Añade un precio a una entrada del diario, como el pupilaje o una visita del herrador, y aparecerá aquí.',
    addBoarding: 'Añadir pupilaje',
    plannedTotal: 'Previsto para {month}',
    monthTotal: 'Gastado en {month}',
    sameAsPrevious: 'Igual que {month}',
    vsPrevious: '{change} frente a {month}',
    previousMonth: 'Mes anterior',
    nextMonth: 'Mes siguiente',
    byCategory: 'Por categoría',
    recurringNote: 'Los costes mensuales como el pupilaje cuentan en cada mes en que están vigentes.',
    nothingPlanned: 'Nada previsto para {month}',
    noCostsThisMonth: 'Sin gastos en {month}',
    trendTitle: 'Últimos 12 meses',
    trendTotal: 'Total: {amount}',
    monthlyAverage: 'Media mensual: {amount}',
    planned: 'previsto',
    forecastTotal: 'Previsto para los próximos 3 meses',
    forecastNote:
      'La previsión cuenta los costes mensuales vigentes, las entradas con fecha futura y las próximas citas que anotaste, al precio de la última.',
    tab: 'Gastos',
    currency: 'Moneda',
    currencyHint:
      'Para los precios y gastos del diario. Cambiarla no convierte los importes ya introducidos.',
  },
} satisfies Dictionary;
