import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Wähle mindestens 2 Analysen derselben Gangart zum Vergleichen',
    selectTwo: 'Wähle mindestens 2 Analysen desselben Pferdes und derselben Gangart zum Vergleichen',
    only: 'nur',
    cancelCompare: 'Abbrechen',
    compareMode: 'Vergleichen',
    compareSelected: 'Vergleichen ({count})',
    advancedView: 'Erweiterte Ansicht',
    title: 'Analysen vergleichen',
    pageTitle: 'Vergleich: {name}',
    analysesCount: '{count} Analysen',
    overTime: 'Im Verlauf',
    overTimeDescription:
      'Die Befunde jeder Analyse, die älteste zuerst. Tippe auf ein Datum, um es mit der Analyse davor zu vergleichen.',
    comparing: 'Vergleich',
    earlier: 'Früher',
    later: 'Später',
    conditionsDiffer: 'Unter verschiedenen Bedingungen aufgenommen',
    conditionsDifferDescription:
      'Boden, Aufwärmen, Beschlag oder ein diagnostischer Test können die Bewegung von sich aus verändern: Berücksichtige das beim Lesen der Veränderungen.',
    conditionsNone: 'Es wurden keine Aufnahmebedingungen angegeben.',
    pairTitle: 'Nebeneinander',
    openAnalysis: 'Analyse öffnen',
    measurements: 'Messwerte',
    measurementsDescription:
      'Die Werte beider Analysen und wie sie sich verändert haben. Ein Pfeil markiert eine Veränderung, die größer ist als die übliche Schwankung zwischen Aufnahmen.',
    change: 'Veränderung',
    rangePct: 'Differenz (% des Bereichs)',
    recording: 'Aufnahme',
    error: 'Fehler',
    labels: {
      fps: 'Bilder pro Sekunde',
      frontLegs: 'Vorderbeine',
      hindLegs: 'Hinterbeine',
      rom: 'Bewegungsumfang',
      gaitMetrics: 'Gangrhythmus',
      jointStatistics: 'Bewegungsumfang der Gelenke',
      headNoseAngle: 'Kopf-Nasen-Winkel',
      headWitherAngle: 'Kopf-Widerrist-Winkel',
      rhythmRegularity: 'Regelmäßigkeit des Rhythmus',
      diagonalSyncRatio: 'Diagonale Synchronität',
      lateralAsyncRatio: 'Laterale Asynchronität',
      leftFrontStance: 'Stütze links vorne',
      rightFrontStance: 'Stütze rechts vorne',
      asymmetry: 'Asymmetrie',
      difference: 'Differenz',
      stats: {
        mean: 'Mittelwert',
        median: 'Median',
        stdDev: 'Standardabweichung',
        min: 'Minimum',
        max: 'Maximum',
      },
      metrics: {
        open: 'Am weitesten geöffnet',
        closed: 'Am stärksten gebeugt',
        range: 'Umfang',
      },
    },
    insights: {
      title: 'Was sich verändert hat',
      trends: {
        improved: 'Verbessert',
        worsened: 'Verschlechtert',
        mixed: 'Gemischt',
        unchanged: 'Unverändert',
        noData: 'Zu wenig Daten',
      },
      subjects: {
        head: 'Kopfhaltung',
        pelvis: 'Beckenbewegung',
        reachFront: 'Vorgriff der Vorderbeine',
        reachHind: 'Vorgriff der Hinterbeine',
      },
      levels: {
        none: 'keine deutliche',
        moderate: 'eine mögliche',
        severe: 'eine deutliche',
      },
      grades: {
        none: 'nicht deutlich',
        moderate: 'unsicher',
        severe: 'deutlich',
      },
      pairLegs: {
        front: 'die Vorderbeine',
        hind: 'die Hinterbeine',
      },
      finding: {
        noData: '{subject}: In einer der beiden Analysen gibt es zu wenig Daten für einen Vergleich.',
        stillNone: '{subject}: weiterhin keine deutliche Differenz.',
        appeared: '{subject}: Es ist {level} Differenz aufgetreten, die {leg} betrifft.',
        resolved: '{subject}: Die Differenz, die {leg} betraf, ist nicht mehr zu sehen.',
        sideChanged: '{subject}: Die Differenz ist von {previousLeg} zu {leg} gewechselt ({level}).',
        unchanged: '{subject}: {level} Differenz, die {leg} betrifft, wie zuvor.',
        decreased: '{subject}: Die Differenz, die {leg} betrifft, ist von {from} auf {to} zurückgegangen.',
        increased: '{subject}: Die Differenz, die {leg} betrifft, ist von {from} auf {to} gestiegen.',
      },
      headline: {
        improved: 'Im Vergleich zur Analyse vom {date} zeigt {name} Anzeichen einer Besserung.',
        worsened: 'Im Vergleich zur Analyse vom {date} zeigt {name} größere Differenzen.',
        mixed:
          'Im Vergleich zur Analyse vom {date} haben sich manche Befunde von {name} verbessert, andere nicht.',
        unchanged: 'Im Vergleich zur Analyse vom {date} bewegt sich {name} etwa gleich.',
        noData:
          'Im Vergleich zur Analyse vom {date} gibt es zu wenig Daten, um zu sagen, wie sich {name} verändert hat.',
      },
      period: {
        improved: 'Über {count} Analysen seit dem {date} gingen die Befunde von {from} zu {to}.',
        worsened: 'Über {count} Analysen seit dem {date} gingen die Befunde von {from} zu {to}.',
        unchanged: 'Über {count} Analysen seit dem {date} sind die Befunde gleich geblieben: {to}.',
      },
      overall: {
        none: 'keine deutlichen Befunde',
        mild: 'leichte Befunde',
        moderate: 'Befunde, die man prüfen sollte',
        severe: 'deutliche Befunde',
      },
      nextSteps: {
        vet: 'Wir empfehlen, {name} von einem Tierarzt untersuchen zu lassen und ihm beide Analysen zu zeigen.',
        confirm: 'Nimm in einigen Wochen eine weitere Analyse auf, um die Besserung zu bestätigen.',
        monitor: 'Nimm weiterhin ab und zu auf: Eine Reihe von Analysen zeigt Veränderungen früh.',
      },
      notes: {
        sameDay:
          'Die beiden Analysen liegen weniger als einen Tag auseinander: Die Differenzen spiegeln eher den Moment als einen Trend.',
        lessReliable:
          'Eine der beiden Analysen hat eine Warnung oder eine geringe Videoqualität, daher ist dieser Vergleich weniger verlässlich.',
        sideChanged:
          'Ein Befund hat zwischen den beiden Analysen die Seite gewechselt: Das kommt bei leichten Befunden vor und ist eine neue Aufnahme wert.',
      },
    },
  },
} satisfies Dictionary;
