import type { Dictionary } from '../../dictionary';

export default {
  documents: {
    openFailed: 'Nie udało się otworzyć pliku',
    table: {
      date: 'Data',
      horse: 'Koń',
      name: 'Nazwa',
      category: 'Kategoria',
      ai: 'AI',
      actions: 'Akcje',
      read: 'Przeczytano',
    },
    notRead: 'Nieprzeczytany przez AI',
    categories: {
      vet_visit: 'Wizyta weterynaryjna',
      imaging: 'RTG / obrazowanie',
      lab_results: 'Wyniki badań',
      vaccination: 'Szczepienie',
      farrier: 'Kowal',
      dental: 'Stomatologia',
      physio: 'Fizjoterapia / terapia',
      invoice: 'Faktura',
      insurance: 'Ubezpieczenie',
      passport: 'Paszport / ID',
      competition: 'Zawody',
      other: 'Inne',
    },
  },
} satisfies Dictionary;
