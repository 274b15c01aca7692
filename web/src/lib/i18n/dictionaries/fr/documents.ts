import type { Dictionary } from '../../dictionary';

export default {
  documents: {
    openFailed: "Impossible d'ouvrir le fichier",
    table: {
      date: 'Date',
      horse: 'Cheval',
      name: 'Nom',
      category: 'Catégorie',
      ai: 'IA',
      actions: 'Actions',
      read: 'Lu',
    },
    notRead: 'Non lu par l’IA',
    categories: {
      vet_visit: 'Visite vétérinaire',
      imaging: 'Radio / imagerie',
      lab_results: 'Résultats de laboratoire',
      vaccination: 'Vaccination',
      farrier: 'Maréchal-ferrant',
      dental: 'Dentisterie',
      physio: 'Kiné / thérapie',
      invoice: 'Facture',
      insurance: 'Assurance',
      passport: 'Passeport / identification',
      competition: 'Compétition',
      other: 'Autre',
    },
  },
} satisfies Dictionary;
