import type { Dictionary } from '../../dictionary';

export default {
  documents: {
    openFailed: 'Det gick inte att öppna filen',
    table: {
      date: 'Datum',
      horse: 'Häst',
      name: 'Namn',
      category: 'Kategori',
      ai: 'AI',
      actions: 'Åtgärder',
      read: 'Läst',
    },
    notRead: 'Inte läst av AI',
    categories: {
      vet_visit: 'Veterinärbesök',
      imaging: 'Röntgen / bilddiagnostik',
      lab_results: 'Labbresultat',
      vaccination: 'Vaccination',
      farrier: 'Hovslagare',
      dental: 'Tandvård',
      physio: 'Fysioterapi / behandling',
      invoice: 'Faktura',
      insurance: 'Försäkring',
      passport: 'Pass / ID',
      competition: 'Tävling',
      other: 'Övrigt',
    },
  },
} satisfies Dictionary;
