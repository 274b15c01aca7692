import type { Dictionary } from '../../dictionary';

export default {
  analysisWizard: {
    queuedSendNow: 'Jetzt senden versuchen',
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
    uploadingVideo: 'Video wird gesendet… {percent}%',
  },
} satisfies Dictionary;
