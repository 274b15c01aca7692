import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Hästens uppgifter har inte lästs in',
    videoEditorLoadFailed: 'Videoredigeraren kunde inte läsas in',
    videoSaveFailed: 'Den bearbetade videon kunde inte sparas',
    generic: 'Ett fel uppstod',
    saveFailed: 'Det gick inte att spara posten',
    usernameRequired: 'Användarnamn krävs',
    usernameLength: 'Användarnamnet får vara högst 50 tecken',
    firstNameLength: 'Förnamnet får vara högst 100 tecken',
    lastNameLength: 'Efternamnet får vara högst 100 tecken',
    usernameTaken: 'Användarnamnet är redan upptaget eller ogiltigt',
    invalidRequest: 'Ogiltig begäran. Kontrollera dina uppgifter.',
    unauthorized: 'Inte behörig',
    updateFailed: 'Det gick inte att uppdatera användarinformationen. Försök igen.',
    fileUpload: 'Det gick inte att läsa bilden. Välj en annan fil.',
    required: 'måste fyllas i',
    forbidden: 'Du har inte behörighet att göra detta.',
    notFound: 'Den var redan borta.',
    deleteFailed: 'Anteckningen kunde inte tas bort. Försök igen.',
  },
} satisfies Dictionary;
