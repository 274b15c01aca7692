import type { Dictionary } from '../../dictionary';

export default {
  analysisWizard: {
    queuedSendNow: 'Försök skicka nu',
    step1Label: 'Välj häst',
    step2Label: 'Lägg till video',
    preAnalysisLabel: 'Föranalys',
    step3Label: 'Analys',
    step1Title: 'Välj en häst att analysera',
    step1Description: 'Välj den häst du vill analysera i din lista.',
    step2Title: 'Lägg till en video av {name}',
    step2Description: 'Spela in eller ladda upp en video',
    addVideoFirst: 'Spela in eller ladda upp en video först',
    videoQualityBlocked: 'Den här videon kan inte analyseras: se kontrollerna ovan',
    preAnalysisTitle: 'Föranalys av videon',
    step3Title: 'Analys pågår',
    queuedPageTitle: 'Väntar på att skickas',
    queuedTitle: 'Videon sparad, väntar på bättre anslutning',
    queuedDesc:
      'Vi kunde inte skicka klart videon, troligen för att anslutningen är svag. Inget går förlorat: den är sparad på den här telefonen.',
    queuedWhen:
      'Den skickas automatiskt så snart anslutningen är bra medan Pelmora är öppen, eller nästa gång du öppnar appen. Du får en avisering när analysen är klar.',
    queuedGoToAnalyses: 'Gå till analyser',
    timeLeftMinutes: '~{minutes} min kvar',
    timeLeftSeconds: '~{seconds} s kvar',
    slowConnectionTitle: 'Långsam anslutning',
    retryingConnectionDesc:
      'Anslutningen bröts: försöker igen. Håll Pelmora öppen; om den inte återhämtar sig sparas videon och skickas senare.',
    slowConnectionDesc:
      'Sändningen tar längre tid än vanligt. Håll Pelmora öppen: om anslutningen bryts sparas videon och skickas senare.',
    step3CanLeaveDesktop:
      'Din video har laddats upp. Du kan nu titta på andra sidor i appen. Du får en avisering i appen när analysen är klar, eller så kan du vänta kvar här.',
    step3KeepOpen: 'Håll appen öppen medan vi laddar upp din video. Det tar bara en stund.',
    uploadingVideo: 'Skickar videon… {percent} %',
  },
} satisfies Dictionary;
