import type { Dictionary } from '../../dictionary';

export default {
  documents: {
    openFailed: 'Die Datei konnte nicht geöffnet werden',
    table: {
      date: 'Datum',
      horse: 'Pferd',
      name: 'Name',
      category: 'Kategorie',
      ai: 'KI',
      actions: 'Aktionen',
      read: 'Gelesen',
    },
    notRead: 'Nicht von der KI gelesen',
    categories: {
      vet_visit: 'Tierarztbesuch',
      imaging: 'Röntgen / Bildgebung',
      lab_results: 'Laborbefunde',
      vaccination: 'Impfung',
      farrier: 'Hufschmied',
      dental: 'Zahnbehandlung',
      physio: 'Physiotherapie / Therapie',
      invoice: 'Rechnung',
      insurance: 'Versicherung',
      passport: 'Pass / Ausweis',
      competition: 'Turnier',
      other: 'Sonstiges',
    },
  },
} satisfies Dictionary;
