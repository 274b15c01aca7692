import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Ausgaben',
    description: 'Was {name} Monat für Monat kostet, nach den Preisen im Tagebuch.',
    emptyTitle: 'Noch keine Ausgaben',
    emptyDescription:
      'Trage bei einem Tagebucheintrag einen Preis ein, etwa für die Unterbringung oder den Hufschmied, dann erscheint er hier.',
    addBoarding: 'Unterbringung hinzufügen',
    plannedTotal: 'Geplant für {month}',
    monthTotal: 'Ausgegeben im {month}',
    sameAsPrevious: 'Gleich wie {month}',
    vsPrevious: '{change} gegenüber {month}',
    previousMonth: 'Vorheriger Monat',
    nextMonth: 'Nächster Monat',
    byCategory: 'Nach Kategorie',
    recurringNote: 'Monatliche Kosten wie die Unterbringung zählen in jedem Monat, in dem sie laufen.',
    nothingPlanned: 'Nichts geplant für {month}',
    noCostsThisMonth: 'Keine Ausgaben im {month}',
    trendTitle: 'Letzte 12 Monate',
    trendTotal: 'Gesamt: {amount}',
    monthlyAverage: 'Monatsdurchschnitt: {amount}',
    planned: 'geplant',
    forecastTotal: 'Geplant für die nächsten 3 Monate',
    forecastNote:
      'Die Vorschau zählt laufende Monatskosten, vorausdatierte Einträge und die notierten nächsten Termine zum Preis des letzten.',
    tab: 'Ausgaben',
    currency: 'Währung',
    currencyHint:
      'Für Preise und Ausgaben im Tagebuch. Eine Änderung rechnet bereits eingegebene Beträge nicht um.',
  },
} satisfies Dictionary;
