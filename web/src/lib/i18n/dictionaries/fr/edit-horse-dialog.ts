import type { Dictionary } from '../../dictionary';

export default {
  editHorseDialog: {
    toasts: {
      imageUploaded: 'Photo du cheval téléversée !',
      imageUploadError: 'Impossible de téléverser la photo du cheval. Veuillez réessayer.',
      imageProcessFailed: 'Impossible de traiter l’image. Veuillez réessayer.',
      imageDeleted: 'Photo du cheval supprimée !',
      imageDeleteFailed: 'Impossible de supprimer la photo du cheval. Veuillez réessayer.',
      imageLoadFailed: "Impossible de charger l'image. Veuillez réessayer.",
      updated: 'Cheval mis à jour',
      createdWithImage: 'Cheval créé avec son image !',
      imageUploadFailed: "Cheval créé, mais l'envoi de l'image a échoué. Vous pourrez l'ajouter plus tard.",
      added: 'Cheval ajouté',
      createFailed: 'Impossible de créer le cheval. Veuillez réessayer.',
      failed: "Impossible d'enregistrer le cheval. Veuillez réessayer.",
    },
    triggerButton: 'Ajouter un cheval',
    title: 'Modifier le cheval',
    addTitle: 'Ajouter un cheval',
    description: 'Modifiez les informations de votre cheval et enregistrez.',
    addDescription:
      'Saisissez les informations de votre nouveau cheval. Seuls le nom et le sexe sont obligatoires.',
    image: 'Image',
    nameLabel: 'Nom',
    dateOfBirthLabel: 'Date de naissance',
    ownerLabel: 'Propriétaire',
    genderLabel: 'Sexe',
    colorLabel: 'Robe',
    breedLabel: 'Race',
    deseaseLabel: 'Maladies',
    descriptionLabel: 'Description',
    notAvailable: 'N/D',
    owner: {
      me: 'Moi',
      other: 'Autre',
      placeholder: 'Saisissez le nom du propriétaire',
    },
    placeholders: {
      description: 'Tempérament, habitudes, dressage : tout ce qu’il faut savoir sur votre cheval',
    },
    horseOfTheWeek: {
      label: 'Cheval de la semaine',
      yes: 'Oui, il peut être choisi',
      no: 'Non',
      infoButton: 'Qu’est-ce que cela signifie ?',
      infoTitle: 'Ce que cela signifie si votre cheval est choisi',
      selection:
        'Chaque semaine, un cheval est choisi parmi ceux dont le propriétaire a dit oui. Pour être choisi, un cheval doit avoir une photo, une date de naissance, une robe et une race.',
      week: "Le cheval choisi est présenté pendant une semaine, du lundi au dimanche, sur la page d'accueil de l'application.",
      public: 'Sa photo, son nom, sa race, sa robe, son âge et son sexe deviennent publics.',
      social: 'Il peut aussi être présenté sur notre site web et nos réseaux sociaux.',
      private:
        'Les analyses, la santé, le journal, les documents et les coordonnées du propriétaire ne sont jamais publics.',
      change: 'Vous pouvez changer ce choix à tout moment en modifiant le cheval.',
    },
    limitReached: '{max} caractères au maximum.',
    errors: {
      nameRequired: 'Le nom est obligatoire',
      genderRequired: 'Le sexe est obligatoire',
      uelnInvalid: "L'UELN doit compter 15 lettres ou chiffres et commencer par le code pays à 3 chiffres",
      microchipInvalid: 'La puce doit contenir exactement 15 chiffres (0-9)',
      imageEditing: "Confirmez la retouche de l'image ou supprimez-la avant d'enregistrer",
    },
  },
} satisfies Dictionary;
