import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Pferdedaten nicht geladen',
    videoEditorLoadFailed: 'Video-Editor konnte nicht geladen werden',
    videoSaveFailed: 'Bearbeitetes Video konnte nicht gespeichert werden',
    generic: 'Ein Fehler ist aufgetreten',
    saveFailed: 'Eintrag konnte nicht gespeichert werden',
    usernameRequired: 'Benutzername ist erforderlich',
    usernameLength: 'Der Benutzername darf höchstens 50 Zeichen lang sein',
    firstNameLength: 'Der Vorname darf höchstens 100 Zeichen lang sein',
    lastNameLength: 'Der Nachname darf höchstens 100 Zeichen lang sein',
    usernameTaken: 'Der Benutzername ist bereits vergeben oder ungültig',
    invalidRequest: 'Ungültige Anfrage. Bitte überprüfen Sie Ihre Eingaben.',
    unauthorized: 'Nicht berechtigt',
    updateFailed: 'Benutzerinformationen konnten nicht aktualisiert werden. Bitte versuchen Sie es erneut.',
    fileUpload: 'Das Bild konnte nicht gelesen werden. Bitte wählen Sie eine andere Datei.',
    required: 'ist erforderlich',
    forbidden: 'Dazu fehlt dir die Berechtigung.',
    notFound: 'Der Eintrag war schon weg.',
    deleteFailed: 'Eintrag konnte nicht gelöscht werden. Bitte versuche es erneut.',
  },
} satisfies Dictionary;
