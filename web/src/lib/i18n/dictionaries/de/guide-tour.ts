import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Tipp {current} von {total}',
    bntPrev: 'Zurück',
    bntNext: 'Weiter',
    bntStart: "Los geht's",
    bntRestart: 'Anleitung neu starten',
    title: 'Erste Schritte mit Pelmora',
    stepProgress: 'Schritt {current} von {total}',
    welcome: {
      title: 'Willkommen bei Pelmora!',
      description:
        'Pelmora kümmert sich um deine Pferde: Ganganalyse per Video, ein Gesundheitstagebuch und ein KI-Assistent, der deine Pferde kennt. Diese kurze Tour zeigt dir alles.',
    },
    horses: {
      title: 'Verwalte deine Pferde',
      description:
        'Lege jedes Pferd mit Foto, Rasse und Details an. Alles, was du erfasst, wird pro Pferd gespeichert.',
    },
    createAnalysis: {
      title: 'Erstelle eine Ganganalyse',
      description:
        'Filme dein Pferd im Schritt oder Trab und lade das Video hoch. Pelmora misst die Bewegung und sucht nach Unregelmäßigkeiten.',
    },
    results: {
      title: 'Entdecke deine Ergebnisse',
      description:
        'Sieh die Symmetrie jedes Beins, die wichtigsten Werte und das markierte Video, mit einer Erklärung, was sie bedeuten.',
    },
    compare: {
      title: 'Vergleiche über die Zeit',
      description:
        'Stelle Analysen nebeneinander, um zu sehen, wie sich dein Pferd nach Behandlung, Training oder Pause entwickelt.',
    },
    diary: {
      title: 'Tagebuch & Erinnerungen',
      description:
        'Erfasse Tierarztbesuche, Hufschmiedtermine, Fütterung und Kosten und lass dich an Fälliges erinnern.',
    },
    files: {
      title: 'Von KI gelesene Dateien',
      description:
        'Speichere Tierarztberichte, Röntgenbilder und Rechnungen. Pelmora KI liest jede Datei, benennt sie klar und notiert ihre Daten.',
    },
    aiChat: {
      title: 'Chatte mit Pelmora KI',
      description:
        'Stelle Fragen zu deinem Pferd. Der Assistent kennt seine Analysen, sein Tagebuch und seine Dateien.',
    },
    sharing: {
      title: 'Teilen & zusammenarbeiten',
      description:
        'Teile ein Pferd mit Tierarzt, Trainer oder Hufschmied und lege fest, was jeder sehen oder bearbeiten darf.',
    },
    notifications: {
      title: 'Bleib auf dem Laufenden',
      description:
        'Erhalte eine Benachrichtigung, wenn eine Analyse fertig ist, eine Erinnerung fällig wird oder jemand ein Pferd mit dir teilt.',
    },
    ready: {
      title: 'Du kannst Pelmora jetzt nutzen!',
      description:
        'Beginne mit einem Pferd oder einem ersten Video. Du kannst diese Tour jederzeit auf der Startseite neu starten.',
    },
  },
} satisfies Dictionary;
