import type { Dictionary } from '../../dictionary';

export default {
  userProfile: {
    imageUploaded: 'Photo de profil envoyée avec succès !',
    userNotFound: 'Utilisateur introuvable. Veuillez vous reconnecter et réessayer.',
    imageUploadFailed: "Échec de l'envoi de la photo de profil. Veuillez réessayer.",
    imageProcessFailed: "Impossible de traiter l'image. Veuillez réessayer.",
    imageDeleted: 'Photo de profil supprimée avec succès !',
    imageDeleteFailed: 'Impossible de supprimer la photo de profil. Veuillez réessayer.',
    info: {
      currentEmail: 'E-mail actuel',
      newEmail: 'Nouvel e-mail',
      emailStatus: "Statut de l'e-mail",
      expires: 'Expire le',
      memberSince: 'Membre depuis',
      lastLogin: 'Dernière connexion',
    },
    verification: {
      pending: 'Vérification en attente',
      verified: 'Vérifié',
      unverified: 'Non vérifié',
    },
    edit: {
      title: 'Modifier les informations de base',
      description: "Modifiez votre nom d'utilisateur, votre prénom et votre nom.",
      usernamePlaceholder: 'ex. anna_cavaliere',
      save: 'Enregistrer les modifications',
      saving: 'Enregistrement...',
    },
    changeEmail: {
      title: "Changer l'adresse e-mail",
      description:
        'Saisissez votre nouvelle adresse e-mail. Vous recevrez un lien de confirmation pour finaliser le changement.',
      loadingStatus: "Chargement du statut de l'e-mail...",
      currentEmail: 'E-mail actuel',
      newEmail: 'Nouvel e-mail',
      newEmailPlaceholder: 'nom@exemple.fr',
      note: 'Remarque :',
      noteText:
        "Vous recevrez un lien de confirmation à votre nouvelle adresse e-mail. Votre adresse actuelle recevra également une notification de sécurité. Le changement ne prendra effet qu'après avoir cliqué sur le lien de confirmation.",
      send: 'Envoyer la confirmation',
      sending: 'Envoi...',
      pending: {
        title: "Changement d'e-mail en attente",
        description: "Un changement d'adresse e-mail de {current} vers {new} est en attente.",
        expires: 'Cette demande expire le {date}.',
        checkInbox:
          'Veuillez consulter la boîte de réception de votre nouvelle adresse pour trouver le lien de confirmation.',
      },
      errors: {
        required: 'La nouvelle adresse e-mail est obligatoire',
        invalid: 'Veuillez saisir une adresse e-mail valide',
        length: "L'adresse e-mail ne peut pas dépasser 100 caractères",
        same: "La nouvelle adresse e-mail doit être différente de l'actuelle",
        inUse: 'Cette adresse e-mail est déjà utilisée',
      },
    },
    changePassword: {
      title: 'Changer le mot de passe',
      description:
        'Saisissez votre mot de passe actuel et choisissez-en un nouveau. Votre nouveau mot de passe doit respecter les exigences de sécurité ci-dessous.',
      currentPassword: 'Mot de passe actuel',
      newPassword: 'Nouveau mot de passe',
      confirmPassword: 'Confirmer le mot de passe',
      save: 'Changer le mot de passe',
      saving: 'Modification...',
      requirements: {
        title: 'Le mot de passe doit contenir :',
        minLength: 'Au moins 8 caractères',
        lowercase: '1 lettre minuscule',
        uppercase: '1 lettre majuscule',
        number: '1 chiffre',
        symbol: '1 symbole (!@#$%^&*...)',
      },
      errors: {
        currentRequired: 'Le mot de passe actuel est obligatoire',
        newRequired: 'Le nouveau mot de passe est obligatoire',
        confirmRequired: 'Veuillez confirmer votre nouveau mot de passe',
        mismatch: 'Les mots de passe ne correspondent pas',
        currentIncorrect: 'Le mot de passe actuel est incorrect',
        requirements: 'Le nouveau mot de passe ne respecte pas les exigences',
      },
    },
    deleteAccount: {
      title: 'Supprimer le compte',
      description: 'Cette action est irréversible. Votre compte sera définitivement supprimé.',
      warning: 'Attention !',
      warningIntro: 'La suppression de votre compte va :',
      consequences: {
        profile: 'Supprimer définitivement votre profil',
        horses: 'Retirer tous vos chevaux et leurs données',
        analyses: "Supprimer tous vos résultats d'analyse",
        diary: 'Retirer toutes les entrées du journal',
      },
      confirmText: 'SUPPRIMER',
      confirmLabel: 'Saisissez {text} pour confirmer :',
      submit: 'Supprimer le compte',
      deleting: 'Suppression...',
      errors: {
        required: "Veuillez saisir '{text}' pour confirmer",
        mismatch: "Veuillez saisir exactement '{text}' pour confirmer",
      },
    },
  },
} satisfies Dictionary;
