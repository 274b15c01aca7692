import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Utgifter',
    description: 'Vad {name} kostar, månad för månad, utifrån priserna i dagboken.',
    emptyTitle: 'Inga utgifter än',
    emptyDescription:
      'Lägg till ett pris i en dagboksanteckning, till exempel uppstallning eller ett besök av hovslagaren, så visas det här.',
    addBoarding: 'Lägg till uppstallning',
    plannedTotal: 'Planerat för {month}',
    monthTotal: 'Spenderat i {month}',
    sameAsPrevious: 'Samma som {month}',
    vsPrevious: '{change} jämfört med {month}',
    previousMonth: 'Föregående månad',
    nextMonth: 'Nästa månad',
    byCategory: 'Per kategori',
    recurringNote: 'Månadskostnader som uppstallning räknas i varje månad de löper.',
    nothingPlanned: 'Inget planerat för {month}',
    noCostsThisMonth: 'Inga utgifter i {month}',
    trendTitle: 'Senaste 12 månaderna',
    trendTotal: 'Totalt: {amount}',
    monthlyAverage: 'Månadssnitt: {amount}',
    planned: 'planerat',
    forecastTotal: 'Planerat för de kommande 3 månaderna',
    forecastNote:
      'Prognosen räknar löpande månadskostnader, anteckningar daterade framåt och de nästa besök du antecknat, till priset för det senaste.',
    tab: 'Utgifter',
    currency: 'Valuta',
    currencyHint:
      'För priser och utgifter i dagboken. En ändring räknar inte om belopp som redan har angetts.',
  },
} satisfies Dictionary;
