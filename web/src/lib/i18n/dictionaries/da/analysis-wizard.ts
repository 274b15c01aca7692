import type { Dictionary } from '../../dictionary';

export default {
  analysisWizard: {
    queuedSendNow: 'Prøv at sende nu',
    step1Label: 'Vælg hest',
    step2Label: 'Tilføj video',
    preAnalysisLabel: 'Foranalyse',
    step3Label: 'Analyse',
    step1Title: 'Vælg en hest, der skal analyseres',
    step1Description: 'Vælg den hest fra din liste, som du vil analysere.',
    step2Title: 'Tilføj en video af {name}',
    step2Description: 'Optag eller upload en video',
    addVideoFirst: 'Optag eller upload først en video',
    videoQualityBlocked: 'Denne video kan ikke analyseres: se kontrollerne ovenfor',
    preAnalysisTitle: 'Foranalyse af videoen',
    step3Title: 'Analyse i gang',
    queuedPageTitle: 'Venter på at blive sendt',
    queuedTitle: 'Video gemt, venter på en bedre forbindelse',
    queuedDesc:
      'Vi kunne ikke nå at sende videoen færdig, sandsynligvis fordi forbindelsen er svag. Intet går tabt: den er gemt på denne telefon.',
    queuedWhen:
      'Den sendes automatisk, så snart forbindelsen er god, mens Pelmora er åben, eller næste gang du åbner appen. Du får en notifikation, når analysen er klar.',
    queuedGoToAnalyses: 'Gå til analyser',
    timeLeftMinutes: '~{minutes} min tilbage',
    timeLeftSeconds: '~{seconds} s tilbage',
    slowConnectionTitle: 'Langsom forbindelse',
    retryingConnectionDesc:
      'Forbindelsen blev afbrudt: prøver igen. Hold Pelmora åben; hvis den ikke kommer tilbage, gemmes videoen og sendes senere.',
    slowConnectionDesc:
      'Afsendelsen tager længere tid end normalt. Hold Pelmora åben: Hvis forbindelsen afbrydes, gemmes videoen og sendes senere.',
    step3CanLeaveDesktop:
      'Din video er uploadet. Du kan nu se andre sider i appen. Du får en notifikation i appen, når analysen er klar, eller du kan blive ved med at vente her.',
    step3KeepOpen: 'Hold appen åben, mens vi uploader din video. Det tager kun et øjeblik.',
    uploadingVideo: 'Sender videoen… {percent} %',
  },
} satisfies Dictionary;
