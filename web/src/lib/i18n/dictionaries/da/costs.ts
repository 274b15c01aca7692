import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Udgifter',
    description: 'Hvad {name} koster, måned for måned, ud fra priserne i dagbogen.',
    emptyTitle: 'Ingen udgifter endnu',
    emptyDescription:
      'Tilføj en pris til en dagbogsnote, fx opstaldning eller et besøg af smeden, så vises den her.',
    addBoarding: 'Tilføj opstaldning',
    plannedTotal: 'Planlagt for {month}',
    monthTotal: 'Brugt i {month}',
    sameAsPrevious: 'Samme som {month}',
    vsPrevious: '{change} i forhold til {month}',
    previousMonth: 'Forrige måned',
    nextMonth: 'Næste måned',
    byCategory: 'Efter kategori',
    recurringNote: 'Månedlige udgifter som opstaldning tælles med i hver måned, de løber.',
    nothingPlanned: 'Intet planlagt for {month}',
    noCostsThisMonth: 'Ingen udgifter i {month}',
    trendTitle: 'Seneste 12 måneder',
    trendTotal: 'I alt: {amount}',
    monthlyAverage: 'Gennemsnit pr. måned: {amount}',
    planned: 'planlagt',
    forecastTotal: 'Planlagt for de næste 3 måneder',
    forecastNote:
      'Prognosen medregner løbende månedlige udgifter, noter dateret frem i tiden og de næste aftaler, du har noteret, til prisen for den seneste.',
    tab: 'Udgifter',
    currency: 'Valuta',
    currencyHint:
      'Til priser og udgifter i dagbogen. En ændring omregner ikke beløb, der allerede er indtastet.',
  },
} satisfies Dictionary;
