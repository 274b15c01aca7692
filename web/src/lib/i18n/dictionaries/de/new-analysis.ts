import type { Dictionary } from '../../dictionary';

export default {
  analysis: {
    analysisFailed: 'Analyse fehlgeschlagen',
    analysisInProgressLabel: 'Analyse läuft',
    clickToUpload: 'Klicke, um ein Video hochzuladen',
    editing: 'Video wird bearbeitet...',
    inProgressWait:
      'Es läuft bereits eine Analyse. Bitte warte, bis sie abgeschlossen ist, bevor du eine neue startest.',
    initializing: 'Analyse wird gestartet...',
    progress: 'Analysefortschritt',
    progressWait: 'Das kann je nach Länge und Komplexität des Videos einige Minuten dauern...',
    unexpectedError: 'Bei der Analyse ist ein unerwarteter Fehler aufgetreten.',
    videoQuality: {
      allGood: 'Das Video erfüllt alle Qualitätsanforderungen',
      issuesFound: 'Das Video erfüllt die Qualitätsanforderungen nicht',
      duration: 'Dauer',
      resolution: 'Auflösung',
    },
  },
  analysisComponents: {
    conditions: {
      title: 'Aufnahmebedingungen',
      whileProcessing:
        'Die Analyse wird online verarbeitet, das kann eine Weile dauern. Füge in der Zwischenzeit die Details dieser Analyse hinzu:',
    },
  },
  analysisWizard: {
    step1Label: 'Pferd wählen',
    step2Label: 'Video hinzufügen',
    preAnalysisLabel: 'Voranalyse',
    step3Label: 'Analyse',
    step1Title: 'Wähle ein Pferd für die Analyse',
    step1Description: 'Wähle aus deiner Liste das Pferd, das du analysieren möchtest.',
    step2Title: 'Füge ein Video von {name} hinzu',
    step2Description: 'Nimm ein Video auf oder lade eines hoch',
    addVideoFirst: 'Nimm zuerst ein Video auf oder lade eines hoch',
    videoQualityBlocked: 'Dieses Video kann nicht analysiert werden: siehe die Prüfungen oben',
    preAnalysisTitle: 'Voranalyse des Videos',
    step3Title: 'Analyse läuft',
    queuedPageTitle: 'Wartet auf das Senden',
    queuedTitle: 'Video gespeichert, wartet auf eine bessere Verbindung',
    queuedDesc:
      'Wir konnten das Video nicht fertig senden, wahrscheinlich weil die Verbindung schwach ist. Nichts geht verloren: Es ist auf diesem Telefon gespeichert.',
    queuedWhen:
      'Es wird automatisch gesendet, sobald die Verbindung gut ist, solange Pelmora geöffnet ist, oder beim nächsten Öffnen der App. Du bekommst eine Benachrichtigung, wenn die Analyse fertig ist.',
    queuedGoToAnalyses: 'Zu den Analysen',
    timeLeftMinutes: 'noch ~{minutes} Min.',
    timeLeftSeconds: 'noch ~{seconds} s',
    slowConnectionTitle: 'Langsame Verbindung',
    retryingConnectionDesc:
      'Die Verbindung ist abgebrochen: neuer Versuch läuft. Lass Pelmora geöffnet; wenn sie sich nicht erholt, wird das Video gespeichert und später gesendet.',
    slowConnectionDesc:
      'Das Senden dauert länger als üblich. Lass Pelmora geöffnet: Wenn die Verbindung abbricht, wird das Video gespeichert und später gesendet.',
    step3CanLeaveDesktop:
      'Dein Video wurde hochgeladen. Du kannst jetzt andere Seiten der App ansehen. Du bekommst eine Benachrichtigung in der App, wenn die Analyse fertig ist, oder du wartest hier weiter.',
    step3KeepOpen:
      'Bitte lass die App geöffnet, während wir dein Video hochladen. Das dauert nur einen Moment.',
  },
  common: {
    remove: 'Entfernen',
  },
  errors: {
    horseDataNotLoaded: 'Pferdedaten nicht geladen',
    videoEditorLoadFailed: 'Video-Editor konnte nicht geladen werden',
    videoSaveFailed: 'Bearbeitetes Video konnte nicht gespeichert werden',
  },
  home: {
    videoTips: 'Video-Tipps',
  },
  horseToAnalyze: {
    loadFailed: 'Deine Pferde konnten nicht geladen werden. Bitte versuche es erneut.',
  },
  keptVideos: {
    keptToast:
      'Video auf diesem Telefon aufbewahrt. Du findest es unter Analysen, wenn du es analysieren möchtest.',
  },
} satisfies Dictionary;
