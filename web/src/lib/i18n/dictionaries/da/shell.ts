import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Ny samtale',
    btnAddFiles: 'Tilføj filer',
    btnNewAnalysis: 'Ny analyse',
    analyzingVideo: 'Analyserer videoen...',
    profileMenu: {
      profile: 'Profil',
      settings: 'Indstillinger',
      contact: 'Kontakt os',
      info: 'Information',
      logout: 'Log ud',
    },
    notifications: {
      title: 'Notifikationer',
      markAllRead: 'Markér alle som læst',
      noNotificationsTitle: 'Ingen notifikationer endnu',
      noNotificationsDescription: 'Når der sker noget med dine analyser, vises det her',
      clearAll: 'Ryd alle notifikationer',
      horse: 'Hest',
      remove: 'Fjern notifikationen',
      timeAgo: {
        daysAgo: 'for {count} d. siden',
        hoursAgo: 'for {count} t. siden',
        minutesAgo: 'for {count} min. siden',
        justNow: 'Lige nu',
      },
    },
  },
  sidebar: {
    home: 'Hjem',
    horses: 'Heste',
    analyses: 'Analyser',
    files: 'Filer',
    calendar: 'Kalender',
    help: 'Hjælp',
    admin: 'Administration',
  },
  imageCropper: {
    zoom: 'Forstørrelse',
    discard: 'Kassér det nye billede',
    save: 'Gem billedet',
    edit: 'Skift billede',
    remove: 'Fjern billedet',
  },
  userProfile: {
    imageUploaded: 'Profilbilledet er uploadet!',
    userNotFound: 'Brugeren blev ikke fundet. Log ind, og prøv igen.',
    imageUploadFailed: 'Profilbilledet kunne ikke uploades. Prøv igen.',
    imageProcessFailed: 'Billedet kunne ikke behandles. Prøv igen.',
    imageDeleted: 'Profilbilledet er slettet!',
    imageDeleteFailed: 'Profilbilledet kunne ikke slettes. Prøv igen.',
  },
  common: {
    splashOffline: 'Du er offline. Opret forbindelse til internettet, og prøv igen.',
    splashNoInternet: 'Din forbindelse når ikke ud på internettet. Tjek wi-fi eller mobildata, og prøv igen.',
    splashServerDown:
      'Pelmoras server svarer ikke. Din forbindelse er i orden: prøv igen om et par minutter.',
    splashServerSlow:
      'Pelmoras server svarer langsomt. Din forbindelse er i orden: det kan tage lidt længere tid.',
    retry: 'Prøv igen',
    error: 'Fejl',
    backToHome: 'Til forsiden',
  },
  analysisWizard: {
    uploadingVideo: 'Sender videoen… {percent} %',
  },
} satisfies Dictionary;
