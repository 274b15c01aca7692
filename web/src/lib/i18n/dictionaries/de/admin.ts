import type { Dictionary } from '../../dictionary';

export default {
  admin: {
    title: 'Verwaltung',
    users: {
      search: 'Nach Name, Benutzername, E-Mail oder Benutzer-ID suchen',
      searchButton: 'Suchen',
      sort: 'Sortieren nach',
      newest: 'Neueste Konten',
      lastLogin: 'Letzte Anmeldung',
      refresh: 'Aktualisieren',
      apiUpdateRequired: 'Die Benutzerverwaltung erfordert die neueste Bereitstellung der Pelmora-API.',
      accessRequired: 'Zum Anzeigen der Benutzer ist Administratorzugriff erforderlich.',
      loadError: 'Benutzer konnten nicht geladen werden. Versuchen Sie, die Seite zu aktualisieren.',
      results: '{first}–{last} von {total} Benutzern',
      joined: 'Registriert',
      usage: 'Pferde {horses} · Analysen {analyses}',
    },
    selectHorse: {
      title: 'Pferd der Woche auswählen',
      description: 'Wählen Sie ein Pferd und eine Woche aus',
    },
    form: {
      horseId: 'Pferde-ID (GUID)',
      weekStartDate: 'Wochenbeginn (Montag)',
      notes: 'Notizen (optional)',
      notesPlaceholder: 'Notizen hinzufügen...',
    },
    requirements: {
      title: 'Voraussetzungen',
      item1: 'Das Pferd muss ein Profilbild haben',
      item2: 'Der Besitzer muss ein Profilbild haben',
      item3: 'Die Auswahl wird als Momentaufnahme gespeichert',
    },
    buttons: {
      reset: 'Zurücksetzen',
      select: 'Pferd auswählen',
      selecting: 'Wird ausgewählt...',
    },
    errors: {
      horseIdRequired: 'Pferde-ID ist erforderlich',
      invalidGuid: 'Ungültiges GUID-Format',
      weekDateRequired: 'Wochenbeginn ist erforderlich',
      fixErrors: 'Bitte korrigieren Sie die Fehler im Formular',
      failed: 'Pferd konnte nicht ausgewählt werden',
    },
    success: {
      selected: 'Pferd für Woche {week} ausgewählt',
    },
  },
} satisfies Dictionary;
