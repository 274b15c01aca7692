import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Wydatki',
    description: 'Ile kosztuje {name}, miesiąc po miesiącu, według cen z dziennika.',
    emptyTitle: 'Brak wydatków',
    emptyDescription:
      'Dodaj cenę do wpisu w dzienniku, np. pensjonatu lub wizyty kowala, a pojawi się tutaj.',
    addBoarding: 'Dodaj pensjonat',
    plannedTotal: 'Zaplanowane na {month}',
    monthTotal: 'Wydano w: {month}',
    sameAsPrevious: 'Tak samo jak {month}',
    vsPrevious: '{change} względem: {month}',
    previousMonth: 'Poprzedni miesiąc',
    nextMonth: 'Następny miesiąc',
    byCategory: 'Według kategorii',
    recurringNote: 'Koszty miesięczne, takie jak pensjonat, liczą się w każdym miesiącu, w którym trwają.',
    nothingPlanned: 'Nic nie zaplanowano na {month}',
    noCostsThisMonth: 'Brak wydatków w: {month}',
    trendTitle: 'Ostatnie 12 miesięcy',
    trendTotal: 'Razem: {amount}',
    monthlyAverage: 'Średnio miesięcznie: {amount}',
    planned: 'zaplanowane',
    forecastTotal: 'Zaplanowane na następne 3 miesiące',
    forecastNote:
      'Prognoza liczy bieżące koszty miesięczne, wpisy z przyszłą datą i zanotowane kolejne wizyty, po cenie ostatniej.',
    tab: 'Wydatki',
    currency: 'Waluta',
    currencyHint: 'Dla cen i wydatków w dzienniku. Zmiana nie przelicza już wprowadzonych kwot.',
  },
} satisfies Dictionary;
