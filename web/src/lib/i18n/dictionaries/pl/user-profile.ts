import type { Dictionary } from '../../dictionary';

export default {
  userProfile: {
    imageUploaded: 'Zdjęcie profilowe zostało przesłane!',
    userNotFound: 'Nie znaleziono użytkownika. Zaloguj się i spróbuj ponownie.',
    imageUploadFailed: 'Nie udało się przesłać zdjęcia profilowego. Spróbuj ponownie.',
    imageProcessFailed: 'Nie udało się przetworzyć obrazu. Spróbuj ponownie.',
    imageDeleted: 'Zdjęcie profilowe zostało usunięte!',
    imageDeleteFailed: 'Nie udało się usunąć zdjęcia profilowego. Spróbuj ponownie.',
  },
} satisfies Dictionary;
