import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Données du cheval non chargées',
    videoEditorLoadFailed: "Impossible de charger l'éditeur vidéo",
    videoSaveFailed: "Impossible d'enregistrer la vidéo traitée",
    generic: 'Une erreur est survenue',
    saveFailed: 'Impossible d’enregistrer l’entrée',
    usernameRequired: "Le nom d'utilisateur est obligatoire",
    usernameLength: "Le nom d'utilisateur ne peut pas dépasser 50 caractères",
    firstNameLength: 'Le prénom ne peut pas dépasser 100 caractères',
    lastNameLength: 'Le nom ne peut pas dépasser 100 caractères',
    usernameTaken: "Ce nom d'utilisateur est déjà pris ou n'est pas valide",
    invalidRequest: 'Requête invalide. Veuillez vérifier votre saisie.',
    unauthorized: 'Non autorisé',
    updateFailed: 'Impossible de mettre à jour les informations utilisateur. Veuillez réessayer.',
    fileUpload: "Impossible de lire l'image. Veuillez choisir un autre fichier.",
    required: 'est obligatoire',
    forbidden: 'Vous n’avez pas l’autorisation de faire cela.',
    notFound: 'Elle n’existait déjà plus.',
    deleteFailed: 'Impossible de supprimer l’entrée. Veuillez réessayer.',
  },
} satisfies Dictionary;
