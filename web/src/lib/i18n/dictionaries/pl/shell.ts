import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Nowy czat',
    btnAddFiles: 'Dodaj pliki',
    btnNewAnalysis: 'Nowa analiza',
    analyzingVideo: 'Analizowanie wideo...',
    profileMenu: {
      profile: 'Profil',
      settings: 'Ustawienia',
      contact: 'Kontakt',
      info: 'Informacje',
      logout: 'Wyloguj się',
    },
    notifications: {
      title: 'Powiadomienia',
      markAllRead: 'Oznacz wszystkie jako przeczytane',
      noNotificationsTitle: 'Brak powiadomień',
      noNotificationsDescription: 'Gdy pojawią się wydarzenia dotyczące analiz, zobaczysz je tutaj',
      clearAll: 'Wyczyść wszystkie powiadomienia',
      horse: 'Koń',
      remove: 'Usuń powiadomienie',
      timeAgo: {
        daysAgo: '{count} d. temu',
        hoursAgo: '{count} godz. temu',
        minutesAgo: '{count} min temu',
        justNow: 'Przed chwilą',
      },
    },
  },
  sidebar: {
    home: 'Strona główna',
    horses: 'Konie',
    analyses: 'Analizy',
    files: 'Pliki',
    calendar: 'Kalendarz',
    help: 'Pomoc',
    admin: 'Administracja',
  },
  imageCropper: {
    zoom: 'Powiększenie',
    discard: 'Odrzuć nowe zdjęcie',
    save: 'Zapisz zdjęcie',
    edit: 'Zmień zdjęcie',
    remove: 'Usuń zdjęcie',
  },
  userProfile: {
    imageUploaded: 'Zdjęcie profilowe zostało przesłane!',
    userNotFound: 'Nie znaleziono użytkownika. Zaloguj się i spróbuj ponownie.',
    imageUploadFailed: 'Nie udało się przesłać zdjęcia profilowego. Spróbuj ponownie.',
    imageProcessFailed: 'Nie udało się przetworzyć obrazu. Spróbuj ponownie.',
    imageDeleted: 'Zdjęcie profilowe zostało usunięte!',
    imageDeleteFailed: 'Nie udało się usunąć zdjęcia profilowego. Spróbuj ponownie.',
  },
  common: {
    splashOffline: 'Jesteś offline. Połącz się z internetem i spróbuj ponownie.',
    splashNoInternet:
      'Twoje połączenie nie dociera do internetu. Sprawdź Wi-Fi lub dane komórkowe i spróbuj ponownie.',
    splashServerDown:
      'Serwer Pelmora nie odpowiada. Twoje połączenie działa: spróbuj ponownie za kilka minut.',
    splashServerSlow:
      'Serwer Pelmora odpowiada powoli. Twoje połączenie działa: może to potrwać nieco dłużej.',
    retry: 'Ponów',
    error: 'Błąd',
    backToHome: 'Wróć do strony głównej',
  },
  analysisWizard: {
    uploadingVideo: 'Wysyłanie wideo… {percent}%',
  },
} satisfies Dictionary;
