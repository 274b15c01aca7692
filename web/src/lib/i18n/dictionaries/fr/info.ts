import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Lire notre blog',
    description: 'Soins du cheval par IA : analyse de la locomotion, carnet de santé et assistant IA',
    version: 'Version',
    versionUnknown: 'Inconnue',
    longDescription:
      "Pelmora mesure le mouvement de votre cheval à partir d'une simple vidéo, réunit son carnet de santé et ses fichiers au même endroit et répond à vos questions grâce à un assistant IA qui connaît votre cheval.",
    develop: 'Développé par',
    ctaWebsite: 'Visiter notre site',
    ctaTandivo: 'À propos de {company}',
    cacheClearedSuccess: 'Cache vidé avec succès !',
    cacheClearedDesc:
      'Toutes les données en cache ont été supprimées (y compris les fichiers) et votre session est conservée',
    cacheClearError: 'Impossible de vider le cache',
    cacheClearErrorDesc: "Veuillez réessayer ou redémarrer l'application",
  },
} satisfies Dictionary;
