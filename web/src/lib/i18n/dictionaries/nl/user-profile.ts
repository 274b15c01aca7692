import type { Dictionary } from '../../dictionary';

export default {
  userProfile: {
    imageUploaded: 'Profielfoto geüpload!',
    userNotFound: 'Gebruiker niet gevonden. Log in en probeer het opnieuw.',
    imageUploadFailed: 'Uploaden van de profielfoto is mislukt. Probeer het opnieuw.',
    imageProcessFailed: 'Verwerken van de afbeelding is mislukt. Probeer het opnieuw.',
    imageDeleted: 'Profielfoto verwijderd!',
    imageDeleteFailed: 'Verwijderen van de profielfoto is mislukt. Probeer het opnieuw.',
  },
} satisfies Dictionary;
