import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Dépenses',
    description: 'Ce que coûte {name}, mois par mois, d’après les prix du journal.',
    emptyTitle: 'Pas encore de dépenses',
    emptyDescription:
      'Ajoutez un prix à une entrée du journal, comme la pension ou une visite du maréchal-ferrant, et il apparaîtra ici.',
    addBoarding: 'Ajouter une pension',
    plannedTotal: 'Prévu pour {month}',
    monthTotal: 'Dépensé en {month}',
    sameAsPrevious: 'Identique à {month}',
    vsPrevious: '{change} par rapport à {month}',
    previousMonth: 'Mois précédent',
    nextMonth: 'Mois suivant',
    byCategory: 'Par catégorie',
    recurringNote: 'Les coûts mensuels comme la pension comptent chaque mois où ils courent.',
    nothingPlanned: 'Rien de prévu pour {month}',
    noCostsThisMonth: 'Aucune dépense en {month}',
    trendTitle: '12 derniers mois',
    trendTotal: 'Total : {amount}',
    monthlyAverage: 'Moyenne mensuelle : {amount}',
    planned: 'prévu',
    forecastTotal: 'Prévu pour les 3 prochains mois',
    forecastNote:
      'La prévision compte les coûts mensuels en cours, les entrées datées à l’avance et les prochains rendez-vous notés, au prix du dernier.',
    tab: 'Dépenses',
    currency: 'Devise',
    currencyHint:
      'Pour les prix et les dépenses du carnet. La modifier ne convertit pas les montants déjà saisis.',
  },
} satisfies Dictionary;
