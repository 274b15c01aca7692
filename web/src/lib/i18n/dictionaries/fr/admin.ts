import type { Dictionary } from '../../dictionary';

export default {
  admin: {
    title: 'Administration',
    users: {
      search: "Rechercher par nom, nom d'utilisateur, e-mail ou identifiant",
      searchButton: 'Rechercher',
      sort: 'Trier par',
      newest: 'Comptes les plus récents',
      lastLogin: 'Dernière connexion',
      refresh: 'Actualiser',
      apiUpdateRequired: "La gestion des utilisateurs nécessite le dernier déploiement de l'API Pelmora.",
      accessRequired: 'Un accès administrateur est requis pour voir les utilisateurs.',
      loadError: 'Impossible de charger les utilisateurs. Essayez d’actualiser.',
      results: 'Affichage de {first}–{last} sur {total} utilisateurs',
      joined: 'Inscrit',
      usage: 'Chevaux {horses} · Analyses {analyses}',
    },
    selectHorse: {
      title: 'Choisir le cheval de la semaine',
      description: 'Choisissez un cheval et une semaine',
    },
    form: {
      horseId: 'ID du cheval (GUID)',
      weekStartDate: 'Début de la semaine (lundi)',
      notes: 'Notes (facultatif)',
      notesPlaceholder: 'Ajouter des notes...',
    },
    requirements: {
      title: 'Conditions',
      item1: 'Le cheval doit avoir une photo de profil',
      item2: 'Le propriétaire doit avoir une photo de profil',
      item3: 'La sélection est enregistrée sous forme d’instantané',
    },
    buttons: {
      reset: 'Réinitialiser',
      select: 'Choisir le cheval',
      selecting: 'Sélection...',
    },
    errors: {
      horseIdRequired: "L'ID du cheval est obligatoire",
      invalidGuid: 'Format GUID invalide',
      weekDateRequired: 'Le début de la semaine est obligatoire',
      fixErrors: 'Veuillez corriger les erreurs du formulaire',
      failed: 'Impossible de choisir le cheval',
    },
    success: {
      selected: 'Cheval choisi pour la semaine {week}',
    },
  },
} satisfies Dictionary;
