import type { Dictionary } from '../../dictionary';

export default {
  analysisWizard: {
    queuedSendNow: 'Prøv å sende nå',
    step1Label: 'Velg hest',
    step2Label: 'Legg til video',
    preAnalysisLabel: 'Foranalyse',
    step3Label: 'Analyse',
    step1Title: 'Velg en hest å analysere',
    step1Description: 'Velg hesten du vil analysere fra listen din.',
    step2Title: 'Legg til en video av {name}',
    step2Description: 'Ta opp eller last opp en video',
    addVideoFirst: 'Ta opp eller last opp en video først',
    videoQualityBlocked: 'Denne videoen kan ikke analyseres: se kontrollene ovenfor',
    preAnalysisTitle: 'Foranalyse av videoen',
    step3Title: 'Analyse pågår',
    queuedPageTitle: 'Venter på å bli sendt',
    queuedTitle: 'Video lagret, venter på bedre tilkobling',
    queuedDesc:
      'Vi klarte ikke å sende ferdig videoen, sannsynligvis fordi tilkoblingen er svak. Ingenting går tapt: den er lagret på denne telefonen.',
    queuedWhen:
      'Den sendes automatisk så snart tilkoblingen er god mens Pelmora er åpen, eller neste gang du åpner appen. Du får et varsel når analysen er klar.',
    queuedGoToAnalyses: 'Gå til analyser',
    timeLeftMinutes: '~{minutes} min igjen',
    timeLeftSeconds: '~{seconds} s igjen',
    slowConnectionTitle: 'Treg tilkobling',
    retryingConnectionDesc:
      'Tilkoblingen falt ut: prøver igjen. Hold Pelmora åpen; hvis den ikke kommer tilbake, lagres videoen og sendes senere.',
    slowConnectionDesc:
      'Sendingen tar lengre tid enn vanlig. Hold Pelmora åpen: hvis tilkoblingen faller ut, lagres videoen og sendes senere.',
    step3CanLeaveDesktop:
      'Videoen din er lastet opp. Du kan nå se på andre sider i appen. Du får et varsel i appen når analysen er klar, eller du kan vente her.',
    step3KeepOpen: 'Hold appen åpen mens vi laster opp videoen din. Det tar bare et øyeblikk.',
    uploadingVideo: 'Sender videoen… {percent} %',
  },
} satisfies Dictionary;
