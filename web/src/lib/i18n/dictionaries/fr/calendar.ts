import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    title: 'Calendrier',
    filterAllHorses: 'Tous les chevaux',
    filterByHorse: 'Filtrer par cheval',
    dayDetails: 'Détails du jour',
    birthdays: 'Anniversaires',
    bornOn: 'Né le {date}',
    analyses: 'Analyses',
    noEvents: 'Aucun événement ce jour-là',
    reminders: 'Rappels',
    foundInFiles: 'Trouvées dans les fichiers',
    foundInFilesHint:
      "L'IA a trouvé ces dates dans vos fichiers. Ajoutez-les au journal pour recevoir des rappels, ou joignez le fichier à l'entrée existante.",
    planned: 'Prévu',
    alreadyInDiary: 'Déjà dans le journal : {entry}, {date}',
    linkFile: 'Joindre le fichier à cette entrée',
    addToDiary: 'Ajouter au journal',
    dismiss: 'Ignorer',
    fileLinked: 'Fichier joint à l’entrée du journal',
    dateDismissed: 'Date ignorée',
    addReminder: 'Ajouter un rappel',
    selectHorse: 'Choisir un cheval',
    selectCategory: 'Choisir une catégorie',
    goToDiary: 'Aller au journal',
    selectHorseFirst: "Choisissez d'abord un cheval",
    selectCategoryFirst: "Choisissez d'abord une catégorie",
    legend: 'Légende',
    noHorses: 'Ajoutez un cheval pour voir ici ses analyses, les rappels du journal et ses anniversaires.',
  },
} satisfies Dictionary;
