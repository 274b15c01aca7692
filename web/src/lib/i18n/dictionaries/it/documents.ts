import type { Dictionary } from '../../dictionary';

export default {
  documents: {
    openFailed: 'Impossibile aprire il file',
    table: {
      date: 'Data',
      horse: 'Cavallo',
      name: 'Nome',
      category: 'Categoria',
      ai: 'IA',
      actions: 'Azioni',
      read: 'Letto',
    },
    notRead: 'Non letto dall’IA',
    categories: {
      vet_visit: 'Visita veterinaria',
      imaging: 'Radiografia / immagini',
      lab_results: 'Analisi di laboratorio',
      vaccination: 'Vaccinazione',
      farrier: 'Maniscalco',
      dental: 'Dentista',
      physio: 'Fisioterapia / terapia',
      invoice: 'Fattura',
      insurance: 'Assicurazione',
      passport: 'Passaporto / ID',
      competition: 'Gara',
      other: 'Altro',
    },
  },
} satisfies Dictionary;
