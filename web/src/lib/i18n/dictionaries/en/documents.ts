import type { Dictionary } from '../../dictionary';

export default {
  documents: {
    openFailed: 'Could not open the file',
    table: {
      date: 'Date',
      horse: 'Horse',
      name: 'Name',
      category: 'Category',
      ai: 'AI',
      actions: 'Actions',
      read: 'Read',
    },
    notRead: 'Not read by AI',
    categories: {
      vet_visit: 'Vet visit',
      imaging: 'X-ray / imaging',
      lab_results: 'Lab results',
      vaccination: 'Vaccination',
      farrier: 'Farrier',
      dental: 'Dental',
      physio: 'Physio / therapy',
      invoice: 'Invoice',
      insurance: 'Insurance',
      passport: 'Passport / ID',
      competition: 'Competition',
      other: 'Other',
    },
  },
} satisfies Dictionary;
