import type { Dictionary } from '../../dictionary';

export default {
  documents: {
    openFailed: 'Filen kunne ikke åbnes',
    table: {
      date: 'Dato',
      horse: 'Hest',
      name: 'Navn',
      category: 'Kategori',
      ai: 'AI',
      actions: 'Handlinger',
      read: 'Læst',
    },
    notRead: 'Ikke læst af AI',
    categories: {
      vet_visit: 'Dyrlægebesøg',
      imaging: 'Røntgen / billeddiagnostik',
      lab_results: 'Laboratoriesvar',
      vaccination: 'Vaccination',
      farrier: 'Hovslager',
      dental: 'Tandbehandling',
      physio: 'Fysioterapi / behandling',
      invoice: 'Faktura',
      insurance: 'Forsikring',
      passport: 'Pas / ID',
      competition: 'Stævne',
      other: 'Andet',
    },
  },
} satisfies Dictionary;
