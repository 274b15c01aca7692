import type { Dictionary } from '../../dictionary';

export default {
  documents: {
    openFailed: 'Het bestand kon niet worden geopend',
    table: {
      date: 'Datum',
      horse: 'Paard',
      name: 'Naam',
      category: 'Categorie',
      ai: 'AI',
      actions: 'Acties',
      read: 'Gelezen',
    },
    notRead: 'Niet gelezen door AI',
    categories: {
      vet_visit: 'Dierenartsbezoek',
      imaging: 'Röntgen / beeldvorming',
      lab_results: 'Labuitslagen',
      vaccination: 'Vaccinatie',
      farrier: 'Hoefsmid',
      dental: 'Gebit',
      physio: 'Fysio / therapie',
      invoice: 'Factuur',
      insurance: 'Verzekering',
      passport: 'Paspoort / ID',
      competition: 'Wedstrijd',
      other: 'Overig',
    },
  },
} satisfies Dictionary;
