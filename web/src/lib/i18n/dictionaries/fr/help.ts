import type { Dictionary } from '../../dictionary';

export default {
  help: {
    accountSettings: {
      title: 'Profil utilisateur',
      description: 'Consultez ou modifiez les informations de votre profil',
      loadingUserInfo: 'Chargement des informations utilisateur...',
      notSet: 'Non renseigné',
      image: {
        title: 'Photo de profil',
      },
      basic: {
        title: 'Informations de base',
        username: "Nom d'utilisateur",
        firstName: 'Prénom',
        lastName: 'Nom',
      },
      email: {
        title: 'Adresse e-mail',
      },
      security: {
        title: 'Sécurité',
        password: 'Mot de passe',
        status: 'Statut du compte',
      },
      overview: {
        title: 'Aperçu du compte',
      },
    },
  },
} satisfies Dictionary;
