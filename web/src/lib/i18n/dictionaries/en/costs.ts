import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Expenses',
    description: 'What {name} costs, month by month, from the prices in the diary.',
    emptyTitle: 'No expenses yet',
    emptyDescription:
      'Add a price to a diary entry, such as boarding or a farrier visit, and it shows up here.',
    addBoarding: 'Add boarding',
    plannedTotal: 'Planned for {month}',
    monthTotal: 'Spent in {month}',
    sameAsPrevious: 'Same as {month}',
    vsPrevious: '{change} vs {month}',
    previousMonth: 'Previous month',
    nextMonth: 'Next month',
    byCategory: 'By category',
    recurringNote: 'Monthly costs such as boarding count in every month they run.',
    nothingPlanned: 'Nothing planned for {month}',
    noCostsThisMonth: 'No expenses in {month}',
    trendTitle: 'Last 12 months',
    trendTotal: 'Total: {amount}',
    monthlyAverage: 'Monthly average: {amount}',
    planned: 'planned',
    forecastTotal: 'Planned for the next 3 months',
    forecastNote:
      'The forecast counts running monthly costs, entries dated ahead and the next appointments you noted, at the price of the last one.',
    tab: 'Expenses',
    currency: 'Currency',
    currencyHint: "For diary prices and expenses. Changing it doesn't convert amounts already entered.",
  },
} satisfies Dictionary;
