import type { Dictionary } from '../../dictionary';

export default {
  analysisWizard: {
    queuedSendNow: "Essayer d'envoyer maintenant",
    step1Label: 'Choisir le cheval',
    step2Label: 'Ajouter une vidéo',
    preAnalysisLabel: 'Pré-analyse',
    step3Label: 'Analyse',
    step1Title: 'Sélectionnez un cheval à analyser',
    step1Description: 'Choisissez dans votre liste le cheval que vous voulez analyser.',
    step2Title: 'Ajoutez une vidéo de {name}',
    step2Description: 'Enregistrez ou envoyez une vidéo',
    addVideoFirst: "Enregistrez ou envoyez d'abord une vidéo",
    videoQualityBlocked: 'Cette vidéo ne peut pas être analysée : voir les vérifications ci-dessus',
    preAnalysisTitle: 'Pré-analyse de la vidéo',
    step3Title: 'Analyse en cours',
    queuedPageTitle: "En attente d'envoi",
    queuedTitle: "Vidéo enregistrée, en attente d'une meilleure connexion",
    queuedDesc:
      "Nous n'avons pas pu terminer l'envoi de la vidéo, sans doute parce que la connexion est faible. Rien n'est perdu : elle est enregistrée sur ce téléphone.",
    queuedWhen:
      "Elle est envoyée automatiquement dès que la connexion est bonne pendant que Pelmora est ouverte, ou à la prochaine ouverture de l'app. Vous recevrez une notification quand l'analyse sera prête.",
    queuedGoToAnalyses: 'Aller aux analyses',
    timeLeftMinutes: '~{minutes} min restantes',
    timeLeftSeconds: '~{seconds} s restantes',
    slowConnectionTitle: 'Connexion lente',
    retryingConnectionDesc:
      'La connexion a été coupée : nouvelle tentative. Gardez Pelmora ouverte ; si elle ne revient pas, la vidéo est enregistrée et envoyée plus tard.',
    slowConnectionDesc:
      "L'envoi prend plus de temps que d'habitude. Gardez Pelmora ouverte : si la connexion est coupée, la vidéo est enregistrée et envoyée plus tard.",
    step3CanLeaveDesktop:
      "Votre vidéo a été envoyée. Vous pouvez maintenant consulter d'autres pages de l'app. Vous recevrez une notification dans l'app quand l'analyse sera prête, ou vous pouvez attendre ici.",
    step3KeepOpen:
      "Veuillez garder l'app ouverte pendant l'envoi de votre vidéo. Cela ne prend qu'un instant.",
    uploadingVideo: 'Envoi de la vidéo… {percent} %',
  },
} satisfies Dictionary;
