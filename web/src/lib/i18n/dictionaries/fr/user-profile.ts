import type { Dictionary } from '../../dictionary';

export default {
  userProfile: {
    imageUploaded: 'Photo de profil envoyée avec succès !',
    userNotFound: 'Utilisateur introuvable. Veuillez vous reconnecter et réessayer.',
    imageUploadFailed: "Échec de l'envoi de la photo de profil. Veuillez réessayer.",
    imageProcessFailed: "Impossible de traiter l'image. Veuillez réessayer.",
    imageDeleted: 'Photo de profil supprimée avec succès !',
    imageDeleteFailed: 'Impossible de supprimer la photo de profil. Veuillez réessayer.',
  },
} satisfies Dictionary;
