import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Utgifter',
    description: 'Hva {name} koster, måned for måned, ut fra prisene i dagboken.',
    emptyTitle: 'Ingen utgifter ennå',
    emptyDescription:
      'Legg til en pris i en dagboknotat, for eksempel oppstalling eller et besøk av hovslageren, så vises den her.',
    addBoarding: 'Legg til oppstalling',
    plannedTotal: 'Planlagt for {month}',
    monthTotal: 'Brukt i {month}',
    sameAsPrevious: 'Samme som {month}',
    vsPrevious: '{change} sammenlignet med {month}',
    previousMonth: 'Forrige måned',
    nextMonth: 'Neste måned',
    byCategory: 'Etter kategori',
    recurringNote: 'Månedlige kostnader som oppstalling telles i hver måned de løper.',
    nothingPlanned: 'Ingenting planlagt for {month}',
    noCostsThisMonth: 'Ingen utgifter i {month}',
    trendTitle: 'Siste 12 måneder',
    trendTotal: 'Totalt: {amount}',
    monthlyAverage: 'Månedlig snitt: {amount}',
    planned: 'planlagt',
    forecastTotal: 'Planlagt for de neste 3 månedene',
    forecastNote:
      'Prognosen teller løpende månedlige kostnader, notater datert fram i tid og de neste avtalene du noterte, til prisen for den siste.',
    tab: 'Utgifter',
    currency: 'Valuta',
    currencyHint:
      'For priser og utgifter i dagboken. En endring regner ikke om beløp som allerede er lagt inn.',
  },
} satisfies Dictionary;
