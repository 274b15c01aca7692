import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Hestedata er ikke lastet inn',
    videoEditorLoadFailed: 'Kunne ikke laste inn videoredigereren',
    videoSaveFailed: 'Kunne ikke lagre den behandlede videoen',
    generic: 'Det oppstod en feil',
    saveFailed: 'Kunne ikke lagre oppføringen',
    usernameRequired: 'Brukernavn er påkrevd',
    usernameLength: 'Brukernavnet kan ikke være lengre enn 50 tegn',
    firstNameLength: 'Fornavnet kan ikke være lengre enn 100 tegn',
    lastNameLength: 'Etternavnet kan ikke være lengre enn 100 tegn',
    usernameTaken: 'Brukernavnet er allerede tatt eller ugyldig',
    invalidRequest: 'Ugyldig forespørsel. Kontroller det du har skrevet inn.',
    unauthorized: 'Ikke autorisert',
    updateFailed: 'Kunne ikke oppdatere brukerinformasjonen. Prøv igjen.',
    fileUpload: 'Bildet kunne ikke leses. Velg en annen fil.',
    required: 'må fylles ut',
    forbidden: 'Du har ikke tillatelse til dette.',
    notFound: 'Den var allerede borte.',
    deleteFailed: 'Notatet kunne ikke slettes. Prøv igjen.',
  },
} satisfies Dictionary;
