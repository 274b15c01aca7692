import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Entrée ajoutée avec succès',
    entryUpdated: 'Entrée mise à jour avec succès',
    horseUpdated: 'Cheval mis à jour avec succès',
    emailChangedDetailed:
      'Adresse e-mail modifiée avec succès ! Vous pouvez maintenant vous connecter avec votre nouvelle adresse.',
    profileUpdated: 'Profil mis à jour avec succès',
    passwordChanged: 'Mot de passe modifié avec succès',
    entryDeleted: 'Entrée supprimée',
  },
} satisfies Dictionary;
