import type { Dictionary } from '../../dictionary';

export default {
  userProfile: {
    imageUploaded: 'Profilbildet er lastet opp!',
    userNotFound: 'Fant ikke brukeren. Logg inn og prøv igjen.',
    imageUploadFailed: 'Kunne ikke laste opp profilbildet. Prøv igjen.',
    imageProcessFailed: 'Kunne ikke behandle bildet. Prøv igjen.',
    imageDeleted: 'Profilbildet er slettet!',
    imageDeleteFailed: 'Kunne ikke slette profilbildet. Prøv igjen.',
  },
} satisfies Dictionary;
