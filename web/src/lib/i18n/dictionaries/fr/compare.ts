import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Sélectionnez au moins 2 analyses de la même allure pour comparer',
    selectTwo: 'Sélectionnez au moins 2 analyses du même cheval et de la même allure pour comparer',
    only: 'uniquement',
    cancelCompare: 'Annuler',
    compareMode: 'Comparer',
    compareSelected: 'Comparer ({count})',
    advancedView: 'Vue avancée',
    title: 'Comparer les analyses',
    pageTitle: 'Comparaison : {name}',
    analysesCount: '{count} analyses',
    overTime: 'Au fil du temps',
    overTimeDescription:
      'Les constats de chaque analyse, la plus ancienne d’abord. Appuyez sur une date pour la comparer avec l’analyse précédente.',
    comparing: 'Comparaison',
    earlier: 'Plus ancienne',
    later: 'Plus récente',
    conditionsDiffer: 'Enregistrées dans des conditions différentes',
    conditionsDifferDescription:
      'Le sol, l’échauffement, la ferrure ou un test diagnostique peuvent à eux seuls modifier le mouvement : tenez-en compte en lisant les changements.',
    conditionsNone: 'Aucune condition d’enregistrement n’a été indiquée.',
    pairTitle: 'Côte à côte',
    openAnalysis: 'Ouvrir l’analyse',
    measurements: 'Mesures',
    measurementsDescription:
      'Les valeurs des deux analyses et leur évolution. Une flèche signale un changement plus grand que la variation habituelle entre deux enregistrements.',
    change: 'Évolution',
    rangePct: 'Différence (% de l’amplitude)',
    recording: 'Enregistrement',
    error: 'Erreur',
    labels: {
      fps: 'Images par seconde',
      frontLegs: 'Antérieurs',
      hindLegs: 'Postérieurs',
      rom: 'Amplitude de mouvement',
      gaitMetrics: 'Rythme de l’allure',
      jointStatistics: 'Amplitude des articulations',
      headNoseAngle: 'Angle tête–nez',
      headWitherAngle: 'Angle tête–garrot',
      rhythmRegularity: 'Régularité du rythme',
      diagonalSyncRatio: 'Synchronie diagonale',
      lateralAsyncRatio: 'Asynchronie latérale',
      leftFrontStance: 'Appui antérieur gauche',
      rightFrontStance: 'Appui antérieur droit',
      asymmetry: 'Asymétrie',
      difference: 'Différence',
      stats: {
        mean: 'Moyenne',
        median: 'Médiane',
        stdDev: 'Écart type',
        min: 'Minimum',
        max: 'Maximum',
      },
      metrics: {
        open: 'Plus ouvert',
        closed: 'Plus fermé',
        range: 'Amplitude',
      },
    },
    insights: {
      title: 'Ce qui a changé',
      trends: {
        improved: 'Amélioré',
        worsened: 'Aggravé',
        mixed: 'Contrasté',
        unchanged: 'Inchangé',
        noData: 'Données insuffisantes',
      },
      subjects: {
        head: 'port de tête',
        pelvis: 'mouvement du bassin',
        reachFront: 'amplitude des antérieurs',
        reachHind: 'amplitude des postérieurs',
      },
      levels: {
        none: 'non significative',
        moderate: 'possible',
        severe: 'marquée',
      },
      grades: {
        none: 'non significative',
        moderate: 'incertaine',
        severe: 'marquée',
      },
      pairLegs: {
        front: 'les antérieurs',
        hind: 'les postérieurs',
      },
      finding: {
        noData: '{subject} : pas assez de données dans l’une des deux analyses pour comparer.',
        stillNone: '{subject} : toujours aucune différence significative.',
        appeared: '{subject} : une différence {level} est apparue, concernant {leg}.',
        resolved: '{subject} : la différence concernant {leg} n’est plus visible.',
        sideChanged: '{subject} : la différence est passée de {previousLeg} à {leg} ({level}).',
        unchanged: '{subject} : une différence {level} concernant {leg}, comme avant.',
        decreased: '{subject} : la différence concernant {leg} est passée de {from} à {to}.',
        increased: '{subject} : la différence concernant {leg} est passée de {from} à {to}.',
      },
      headline: {
        improved: 'Par rapport à l’analyse du {date}, {name} montre des signes d’amélioration.',
        worsened: 'Par rapport à l’analyse du {date}, {name} montre des différences plus grandes.',
        mixed:
          'Par rapport à l’analyse du {date}, certains constats de {name} se sont améliorés, d’autres non.',
        unchanged: 'Par rapport à l’analyse du {date}, {name} se déplace à peu près de la même façon.',
        noData:
          'Par rapport à l’analyse du {date}, les données ne suffisent pas pour dire comment {name} a évolué.',
      },
      period: {
        improved: 'Sur {count} analyses depuis le {date}, les constats sont passés de {from} à {to}.',
        worsened: 'Sur {count} analyses depuis le {date}, les constats sont passés de {from} à {to}.',
        unchanged: 'Sur {count} analyses depuis le {date}, les constats sont restés les mêmes : {to}.',
      },
      overall: {
        none: 'aucun constat significatif',
        mild: 'des constats légers',
        moderate: 'des constats à examiner',
        severe: 'des constats marqués',
      },
      nextSteps: {
        vet: 'Nous recommandons de faire examiner {name} par un vétérinaire et de lui montrer les deux analyses.',
        confirm: 'Enregistrez une nouvelle analyse dans quelques semaines pour confirmer l’amélioration.',
        monitor:
          'Continuez à enregistrer de temps en temps : une série d’analyses montre tôt les changements.',
      },
      notes: {
        sameDay:
          'Les deux analyses ont moins d’un jour d’écart : les différences reflètent peut-être le moment plus qu’une tendance.',
        lessReliable:
          'L’une des deux analyses a un avertissement ou une faible qualité vidéo : cette comparaison est donc moins fiable.',
        sideChanged:
          'Un constat a changé de côté entre les deux analyses : cela arrive avec des constats légers et mérite un nouvel enregistrement.',
      },
    },
  },
} satisfies Dictionary;
