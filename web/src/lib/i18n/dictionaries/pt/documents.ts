import type { Dictionary } from '../../dictionary';

export default {
  documents: {
    openFailed: 'Não foi possível abrir o ficheiro',
    table: {
      date: 'Data',
      horse: 'Cavalo',
      name: 'Nome',
      category: 'Categoria',
      ai: 'IA',
      actions: 'Ações',
      read: 'Lido',
    },
    notRead: 'Não lido pela IA',
    categories: {
      vet_visit: 'Consulta veterinária',
      imaging: 'Raio-X / imagiologia',
      lab_results: 'Análises laboratoriais',
      vaccination: 'Vacinação',
      farrier: 'Ferrador',
      dental: 'Dentária',
      physio: 'Fisioterapia / terapia',
      invoice: 'Fatura',
      insurance: 'Seguro',
      passport: 'Passaporte / ID',
      competition: 'Competição',
      other: 'Outro',
    },
  },
} satisfies Dictionary;
