import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Ny chatt',
    btnAddFiles: 'Lägg till filer',
    btnNewAnalysis: 'Ny analys',
    analyzingVideo: 'Analyserar videon...',
    profileMenu: {
      profile: 'Profil',
      settings: 'Inställningar',
      contact: 'Kontakta oss',
      info: 'Information',
      logout: 'Logga ut',
    },
    notifications: {
      title: 'Aviseringar',
      markAllRead: 'Markera alla som lästa',
      noNotificationsTitle: 'Inga aviseringar än',
      noNotificationsDescription: 'När något händer med dina analyser visas det här',
      clearAll: 'Rensa alla aviseringar',
      horse: 'Häst',
      remove: 'Ta bort aviseringen',
      timeAgo: {
        daysAgo: 'för {count} d sedan',
        hoursAgo: 'för {count} h sedan',
        minutesAgo: 'för {count} min sedan',
        justNow: 'Just nu',
      },
    },
  },
  sidebar: {
    home: 'Hem',
    horses: 'Hästar',
    analyses: 'Analyser',
    files: 'Filer',
    calendar: 'Kalender',
    help: 'Hjälp',
    admin: 'Administration',
  },
  imageCropper: {
    zoom: 'Förstoring',
    discard: 'Släng det nya fotot',
    save: 'Spara fotot',
    edit: 'Byt foto',
    remove: 'Ta bort fotot',
  },
  userProfile: {
    imageUploaded: 'Profilbilden har laddats upp!',
    userNotFound: 'Användaren hittades inte. Logga in och försök igen.',
    imageUploadFailed: 'Det gick inte att ladda upp profilbilden. Försök igen.',
    imageProcessFailed: 'Det gick inte att bearbeta bilden. Försök igen.',
    imageDeleted: 'Profilbilden har tagits bort!',
    imageDeleteFailed: 'Det gick inte att ta bort profilbilden. Försök igen.',
  },
  common: {
    splashOffline: 'Du är offline. Anslut till internet och försök igen.',
    splashNoInternet:
      'Din anslutning når inte ut på internet. Kontrollera wifi eller mobildata och försök igen.',
    splashServerDown: 'Pelmoras server svarar inte. Din anslutning fungerar: försök igen om några minuter.',
    splashServerSlow: 'Pelmoras server svarar långsamt. Din anslutning fungerar: det kan ta lite längre tid.',
    retry: 'Försök igen',
    error: 'Fel',
    backToHome: 'Till startsidan',
  },
  analysisWizard: {
    uploadingVideo: 'Skickar videon… {percent} %',
  },
} satisfies Dictionary;
