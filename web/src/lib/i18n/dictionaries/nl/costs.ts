import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Uitgaven',
    description: 'Wat {name} per maand kost, volgens de prijzen in het dagboek.',
    emptyTitle: 'Nog geen uitgaven',
    emptyDescription:
      'Voeg een prijs toe aan een dagboeknotitie, zoals stalling of een bezoek van de hoefsmid, en die verschijnt hier.',
    addBoarding: 'Stalling toevoegen',
    plannedTotal: 'Gepland voor {month}',
    monthTotal: 'Uitgegeven in {month}',
    sameAsPrevious: 'Gelijk aan {month}',
    vsPrevious: '{change} t.o.v. {month}',
    previousMonth: 'Vorige maand',
    nextMonth: 'Volgende maand',
    byCategory: 'Per categorie',
    recurringNote: 'Maandelijkse kosten zoals stalling tellen mee in elke maand dat ze lopen.',
    nothingPlanned: 'Niets gepland voor {month}',
    noCostsThisMonth: 'Geen uitgaven in {month}',
    trendTitle: 'Afgelopen 12 maanden',
    trendTotal: 'Totaal: {amount}',
    monthlyAverage: 'Maandgemiddelde: {amount}',
    planned: 'gepland',
    forecastTotal: 'Gepland voor de komende 3 maanden',
    forecastNote:
      'De prognose telt lopende maandkosten, vooruit gedateerde notities en de volgende afspraken die je noteerde, tegen de prijs van de laatste.',
    tab: 'Uitgaven',
    currency: 'Valuta',
    currencyHint: 'Voor prijzen en uitgaven in het dagboek. Wijzigen rekent al ingevoerde bedragen niet om.',
  },
} satisfies Dictionary;
