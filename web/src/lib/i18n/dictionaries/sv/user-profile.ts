import type { Dictionary } from '../../dictionary';

export default {
  userProfile: {
    imageUploaded: 'Profilbilden har laddats upp!',
    userNotFound: 'Användaren hittades inte. Logga in och försök igen.',
    imageUploadFailed: 'Det gick inte att ladda upp profilbilden. Försök igen.',
    imageProcessFailed: 'Det gick inte att bearbeta bilden. Försök igen.',
    imageDeleted: 'Profilbilden har tagits bort!',
    imageDeleteFailed: 'Det gick inte att ta bort profilbilden. Försök igen.',
  },
} satisfies Dictionary;
