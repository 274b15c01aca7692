import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Hestens data er ikke indlæst',
    videoEditorLoadFailed: 'Videoeditoren kunne ikke indlæses',
    videoSaveFailed: 'Den behandlede video kunne ikke gemmes',
    generic: 'Der opstod en fejl',
    saveFailed: 'Posten kunne ikke gemmes',
    usernameRequired: 'Brugernavn er påkrævet',
    usernameLength: 'Brugernavnet må højst være på 50 tegn',
    firstNameLength: 'Fornavnet må højst være på 100 tegn',
    lastNameLength: 'Efternavnet må højst være på 100 tegn',
    usernameTaken: 'Brugernavnet er allerede taget eller ugyldigt',
    invalidRequest: 'Ugyldig anmodning. Kontroller dine indtastninger.',
    unauthorized: 'Ikke autoriseret',
    updateFailed: 'Brugeroplysningerne kunne ikke opdateres. Prøv igen.',
    fileUpload: 'Billedet kunne ikke læses. Vælg en anden fil.',
    required: 'skal udfyldes',
    forbidden: 'Du har ikke tilladelse til dette.',
    notFound: 'Den var allerede væk.',
    deleteFailed: 'Noten kunne ikke slettes. Prøv igen.',
  },
} satisfies Dictionary;
