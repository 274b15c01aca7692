import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Nouvelle entrée',
    diaryNoResults: 'Aucune entrée ne correspond à la recherche.',
    tabInfo: 'Infos',
    tabDiary: 'Journal',
    tabAnalyses: 'Analyses',
    tabDocuments: 'Fichiers',
    loadFailed: 'Impossible de charger les informations du cheval',
    imageLoadFailed: 'Impossible de charger l’image. Veuillez réessayer.',
    birthdayBadge: 'Joyeux anniversaire !',
    description:
      'Tout sur {name} au même endroit : {possessive} profil, journal, dépenses, analyses et fichiers.',
    chatAboutHorse: 'Poser une question sur {name}',
    infoTitle: 'Informations',
    infoDescription: 'Profil et identification du cheval.',
    analysesDescription:
      'Analyses des allures de ce cheval. Sélectionnez-en deux de la même allure pour les comparer.',
    diaryDescription: 'Notes de soins, de santé et d’entraînement de {name}.',
    diarySearch: 'Rechercher dans le journal…',
  },
} satisfies Dictionary;
