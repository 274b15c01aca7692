import type { Dictionary } from '../../dictionary';

export default {
  analysisWizard: {
    queuedSendNow: 'Nu proberen te verzenden',
    step1Label: 'Paard kiezen',
    step2Label: 'Video toevoegen',
    preAnalysisLabel: 'Vooranalyse',
    step3Label: 'Analyse',
    step1Title: 'Kies een paard om te analyseren',
    step1Description: 'Kies uit je lijst het paard dat je wilt analyseren.',
    step2Title: 'Voeg een video van {name} toe',
    step2Description: 'Neem een video op of upload er een',
    addVideoFirst: 'Neem eerst een video op of upload er een',
    videoQualityBlocked: 'Deze video kan niet worden geanalyseerd: zie de controles hierboven',
    preAnalysisTitle: 'Vooranalyse van de video',
    step3Title: 'Analyse bezig',
    queuedPageTitle: 'Wacht op verzenden',
    queuedTitle: 'Video opgeslagen, wacht op een betere verbinding',
    queuedDesc:
      'We konden de video niet helemaal verzenden, waarschijnlijk omdat de verbinding zwak is. Er gaat niets verloren: hij is opgeslagen op deze telefoon.',
    queuedWhen:
      'Hij wordt automatisch verzonden zodra de verbinding goed is terwijl Pelmora open is, of de volgende keer dat je de app opent. Je krijgt een melding wanneer de analyse klaar is.',
    queuedGoToAnalyses: 'Naar analyses',
    timeLeftMinutes: 'nog ~{minutes} min',
    timeLeftSeconds: 'nog ~{seconds} s',
    slowConnectionTitle: 'Trage verbinding',
    retryingConnectionDesc:
      'De verbinding viel weg: er wordt opnieuw geprobeerd. Houd Pelmora open; als ze niet herstelt, wordt de video opgeslagen en later verzonden.',
    slowConnectionDesc:
      'Het verzenden duurt langer dan normaal. Houd Pelmora open: als de verbinding wegvalt, wordt de video opgeslagen en later verzonden.',
    step3CanLeaveDesktop:
      "Je video is geüpload. Je kunt nu andere pagina's van de app bekijken. Je krijgt een melding in de app wanneer de analyse klaar is, of je kunt hier blijven wachten.",
    step3KeepOpen: 'Houd de app open terwijl we je video uploaden. Dit duurt maar even.',
    uploadingVideo: 'Video wordt verzonden… {percent}%',
  },
} satisfies Dictionary;
