import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Ny samtale',
    btnAddFiles: 'Legg til filer',
    btnNewAnalysis: 'Ny analyse',
    analyzingVideo: 'Analyserer videoen...',
    profileMenu: {
      profile: 'Profil',
      settings: 'Innstillinger',
      contact: 'Kontakt oss',
      info: 'Informasjon',
      logout: 'Logg ut',
    },
    notifications: {
      title: 'Varsler',
      markAllRead: 'Merk alle som lest',
      noNotificationsTitle: 'Ingen varsler ennå',
      noNotificationsDescription: 'Når noe skjer med analysene dine, vises det her',
      clearAll: 'Fjern alle varsler',
      horse: 'Hest',
      remove: 'Fjern varselet',
      timeAgo: {
        daysAgo: 'for {count} d siden',
        hoursAgo: 'for {count} t siden',
        minutesAgo: 'for {count} min siden',
        justNow: 'Akkurat nå',
      },
    },
  },
  sidebar: {
    home: 'Hjem',
    horses: 'Hester',
    analyses: 'Analyser',
    files: 'Filer',
    calendar: 'Kalender',
    help: 'Hjelp',
    admin: 'Administrasjon',
  },
  imageCropper: {
    zoom: 'Forstørrelse',
    discard: 'Forkast det nye bildet',
    save: 'Lagre bildet',
    edit: 'Bytt bilde',
    remove: 'Fjern bildet',
  },
  userProfile: {
    imageUploaded: 'Profilbildet er lastet opp!',
    userNotFound: 'Fant ikke brukeren. Logg inn og prøv igjen.',
    imageUploadFailed: 'Kunne ikke laste opp profilbildet. Prøv igjen.',
    imageProcessFailed: 'Kunne ikke behandle bildet. Prøv igjen.',
    imageDeleted: 'Profilbildet er slettet!',
    imageDeleteFailed: 'Kunne ikke slette profilbildet. Prøv igjen.',
  },
  common: {
    splashOffline: 'Du er frakoblet. Koble til internett og prøv igjen.',
    splashNoInternet: 'Tilkoblingen din når ikke ut på internett. Sjekk Wi-Fi eller mobildata og prøv igjen.',
    splashServerDown: 'Pelmoras server svarer ikke. Tilkoblingen din fungerer: prøv igjen om noen minutter.',
    splashServerSlow: 'Pelmoras server svarer tregt. Tilkoblingen din fungerer: det kan ta litt lengre tid.',
    retry: 'Prøv igjen',
    error: 'Feil',
    backToHome: 'Til startsiden',
  },
  analysisWizard: {
    uploadingVideo: 'Sender videoen… {percent} %',
  },
} satisfies Dictionary;
