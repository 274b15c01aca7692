import type { Dictionary } from '../../dictionary';

export default {
  documents: {
    openFailed: 'Kunne ikke åpne filen',
    table: {
      date: 'Dato',
      horse: 'Hest',
      name: 'Navn',
      category: 'Kategori',
      ai: 'KI',
      actions: 'Handlinger',
      read: 'Lest',
    },
    notRead: 'Ikke lest av KI',
    categories: {
      vet_visit: 'Veterinærbesøk',
      imaging: 'Røntgen / bildediagnostikk',
      lab_results: 'Laboratoriesvar',
      vaccination: 'Vaksinasjon',
      farrier: 'Hovslager',
      dental: 'Tannbehandling',
      physio: 'Fysioterapi / behandling',
      invoice: 'Faktura',
      insurance: 'Forsikring',
      passport: 'Pass / ID',
      competition: 'Stevne',
      other: 'Annet',
    },
  },
} satisfies Dictionary;
