import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Conseil {current} sur {total}',
    bntPrev: 'Précédent',
    bntNext: 'Suivant',
    bntStart: 'Commencer',
    bntRestart: 'Recommencer le guide',
    title: 'Premiers pas avec Pelmora',
    stepProgress: 'Étape {current} sur {total}',
    welcome: {
      title: 'Bienvenue sur Pelmora !',
      description:
        "Pelmora prend soin de vos chevaux : analyse de la locomotion à partir d'une vidéo, carnet de santé et assistant IA qui connaît vos chevaux. Cette courte visite vous présente l'essentiel.",
    },
    horses: {
      title: 'Gérez vos chevaux',
      description:
        'Ajoutez chaque cheval avec sa photo, sa race et ses détails. Tout ce que vous enregistrez est classé par cheval.',
    },
    createAnalysis: {
      title: 'Créez une analyse de locomotion',
      description:
        'Filmez votre cheval au pas ou au trot et envoyez la vidéo. Pelmora mesure le mouvement et recherche les irrégularités.',
    },
    results: {
      title: 'Explorez vos résultats',
      description:
        'Consultez la symétrie de chaque membre, les valeurs clés et la vidéo annotée, avec une explication de leur signification.',
    },
    compare: {
      title: 'Comparez dans le temps',
      description:
        "Placez des analyses côte à côte pour voir l'évolution de votre cheval après un traitement, un entraînement ou une pause.",
    },
    diary: {
      title: 'Carnet et rappels',
      description:
        'Notez les visites du vétérinaire, les rendez-vous du maréchal-ferrant, l’alimentation et les frais, et recevez un rappel de ce qui est prévu.',
    },
    files: {
      title: "Fichiers lus par l'IA",
      description:
        'Enregistrez comptes rendus vétérinaires, radiographies et factures. Pelmora IA lit chaque fichier, lui donne un nom clair et note ses dates.',
    },
    aiChat: {
      title: 'Discutez avec Pelmora IA',
      description:
        'Posez des questions sur votre cheval. L’assistant connaît ses analyses, son carnet et ses fichiers.',
    },
    sharing: {
      title: 'Partagez et collaborez',
      description:
        'Partagez un cheval avec votre vétérinaire, votre entraîneur ou votre maréchal-ferrant et choisissez ce que chacun peut voir ou modifier.',
    },
    notifications: {
      title: 'Restez informé',
      description:
        "Recevez une notification quand une analyse est prête, qu'un rappel arrive à échéance ou que quelqu'un partage un cheval avec vous.",
    },
    ready: {
      title: 'Vous êtes prêt à utiliser Pelmora !',
      description:
        "Commencez par ajouter un cheval ou filmer une première vidéo. Vous pouvez relancer cette visite depuis la page d'accueil à tout moment.",
    },
  },
} satisfies Dictionary;
