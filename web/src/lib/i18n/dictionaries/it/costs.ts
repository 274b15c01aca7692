import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Spese',
    description: 'Quanto costa {name}, mese per mese, dai prezzi del diario.',
    emptyTitle: 'Ancora nessuna spesa',
    emptyDescription:
      'Aggiungi un prezzo a una voce del diario, come la pensione o una visita del maniscalco, e comparirà qui.',
    addBoarding: 'Aggiungi pensione',
    plannedTotal: 'Previsto per {month}',
    monthTotal: 'Speso a {month}',
    sameAsPrevious: 'Uguale a {month}',
    vsPrevious: '{change} rispetto a {month}',
    previousMonth: 'Mese precedente',
    nextMonth: 'Mese successivo',
    byCategory: 'Per categoria',
    recurringNote: 'I costi mensili come la pensione contano in ogni mese in cui sono in corso.',
    nothingPlanned: 'Niente di previsto per {month}',
    noCostsThisMonth: 'Nessuna spesa a {month}',
    trendTitle: 'Ultimi 12 mesi',
    trendTotal: 'Totale: {amount}',
    monthlyAverage: 'Media mensile: {amount}',
    planned: 'previsto',
    forecastTotal: 'Previsto per i prossimi 3 mesi',
    forecastNote:
      'La previsione conta i costi mensili in corso, le voci con data futura e i prossimi appuntamenti annotati, al prezzo dell’ultimo.',
    tab: 'Spese',
    currency: 'Valuta',
    currencyHint: 'Per i prezzi e le spese del diario. Cambiarla non converte gli importi già inseriti.',
  },
} satisfies Dictionary;
