import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Paardgegevens niet geladen',
    videoEditorLoadFailed: 'Video-editor kon niet worden geladen',
    videoSaveFailed: 'Bewerkte video kon niet worden opgeslagen',
    generic: 'Er is een fout opgetreden',
    saveFailed: 'Invoer kon niet worden opgeslagen',
    usernameRequired: 'Gebruikersnaam is verplicht',
    usernameLength: 'Gebruikersnaam mag niet langer zijn dan 50 tekens',
    firstNameLength: 'Voornaam mag niet langer zijn dan 100 tekens',
    lastNameLength: 'Achternaam mag niet langer zijn dan 100 tekens',
    usernameTaken: 'Gebruikersnaam is al in gebruik of ongeldig',
    invalidRequest: 'Ongeldig verzoek. Controleer je invoer.',
    unauthorized: 'Niet gemachtigd',
    updateFailed: 'Gebruikersgegevens konden niet worden bijgewerkt. Probeer het opnieuw.',
    fileUpload: 'De afbeelding kon niet worden gelezen. Kies een ander bestand.',
    required: 'is verplicht',
    forbidden: 'Je hebt hier geen toestemming voor.',
    notFound: 'Die was al weg.',
    deleteFailed: 'Notitie kon niet worden verwijderd. Probeer het opnieuw.',
  },
} satisfies Dictionary;
