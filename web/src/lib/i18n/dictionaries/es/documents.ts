import type { Dictionary } from '../../dictionary';

export default {
  documents: {
    openFailed: 'No se pudo abrir el archivo',
    table: {
      date: 'Fecha',
      horse: 'Caballo',
      name: 'Nombre',
      category: 'Categoría',
      ai: 'IA',
      actions: 'Acciones',
      read: 'Leído',
    },
    notRead: 'No leído por la IA',
    categories: {
      vet_visit: 'Visita veterinaria',
      imaging: 'Radiografía / imagen',
      lab_results: 'Resultados de laboratorio',
      vaccination: 'Vacunación',
      farrier: 'Herrador',
      dental: 'Dental',
      physio: 'Fisioterapia / terapia',
      invoice: 'Factura',
      insurance: 'Seguro',
      passport: 'Pasaporte / ID',
      competition: 'Competición',
      other: 'Otro',
    },
  },
} satisfies Dictionary;
