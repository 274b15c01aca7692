import type { Dictionary } from '../../dictionary';

export default {
  userProfile: {
    imageUploaded: 'Profilbild erfolgreich hochgeladen!',
    userNotFound: 'Benutzer nicht gefunden. Bitte melde dich an und versuche es erneut.',
    imageUploadFailed: 'Das Profilbild konnte nicht hochgeladen werden. Bitte versuche es erneut.',
    imageProcessFailed: 'Das Bild konnte nicht verarbeitet werden. Bitte versuche es erneut.',
    imageDeleted: 'Profilbild erfolgreich gelöscht!',
    imageDeleteFailed: 'Das Profilbild konnte nicht gelöscht werden. Bitte versuche es erneut.',
  },
} satisfies Dictionary;
