import type { Dictionary } from '../../dictionary';

export default {
  userProfile: {
    imageUploaded: 'Profilbilledet er uploadet!',
    userNotFound: 'Brugeren blev ikke fundet. Log ind, og prøv igen.',
    imageUploadFailed: 'Profilbilledet kunne ikke uploades. Prøv igen.',
    imageProcessFailed: 'Billedet kunne ikke behandles. Prøv igen.',
    imageDeleted: 'Profilbilledet er slettet!',
    imageDeleteFailed: 'Profilbilledet kunne ikke slettes. Prøv igen.',
  },
} satisfies Dictionary;
