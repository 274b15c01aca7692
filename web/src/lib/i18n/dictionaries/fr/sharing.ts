import type { Dictionary } from '../../dictionary';

export default {
  sharing: {
    sharedBy: 'Partagé par {name}',
    sharedWithYouHint:
      "Analyses que d'autres personnes ont partagées avec vous par lien : en lecture seule, jusqu'à l'expiration ou la révocation du lien.",
    sharedWithYou: 'Partagé avec vous',
    keepPreviousOwnerAccess:
      "Garder l'accès pour le gestionnaire précédent (consulter et analyser). Vous pourrez le retirer plus tard.",
    share: 'Partager',
    shareAnalysis: "Partager l'analyse",
    scope:
      'Toute personne disposant du lien peut voir cette analyse pendant 30 jours. Le reste du cheval reste privé.',
    createLink: 'Partager le lien',
    analysisTitle: 'Analyse partagée',
    invitation: 'Découvrez l’analyse de ce cheval sur Pelmora.',
    copied: 'Lien copié',
    failed: 'Partage impossible. Réessayez.',
    copyLink: 'Copier le lien',
    revoke: 'Révoquer le lien',
    revoked: 'Lien révoqué',
    newLink: 'Nouveau lien',
    expires: 'Expire le {date}',
    activeLinks: 'Liens actifs',
    noLinks: 'Aucun lien actif.',
    peopleWithAccess: 'Personnes ayant accès',
    notOpenedYet: "Personne n'a encore ouvert le lien.",
    onlyYou: 'Vous seul pouvez voir cette analyse.',
    viaLink: 'A ouvert le lien · {date}',
    viaHorse: 'Cheval partagé',
    anonymousViews: 'Ouvert {count} fois sans compte',
    peopleNote: 'Ces personnes la voient parce que le cheval est partagé avec elles.',
    manageOnHorse: 'Gérer sur la page du cheval',
  },
} satisfies Dictionary;
