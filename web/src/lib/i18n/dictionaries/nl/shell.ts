import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Nieuw gesprek',
    btnAddFiles: 'Bestanden toevoegen',
    btnNewAnalysis: 'Nieuwe analyse',
    analyzingVideo: 'Video wordt geanalyseerd...',
    profileMenu: {
      profile: 'Profiel',
      settings: 'Instellingen',
      contact: 'Contact opnemen',
      info: 'Informatie',
      logout: 'Uitloggen',
    },
    notifications: {
      title: 'Meldingen',
      markAllRead: 'Alles als gelezen markeren',
      noNotificationsTitle: 'Nog geen meldingen',
      noNotificationsDescription: 'Zodra er iets met je analyses gebeurt, verschijnt het hier',
      clearAll: 'Alle meldingen wissen',
      horse: 'Paard',
      remove: 'Melding verwijderen',
      timeAgo: {
        daysAgo: '{count} d geleden',
        hoursAgo: '{count} u geleden',
        minutesAgo: '{count} min geleden',
        justNow: 'Zojuist',
      },
    },
  },
  sidebar: {
    home: 'Start',
    horses: 'Paarden',
    analyses: 'Analyses',
    files: 'Bestanden',
    calendar: 'Agenda',
    help: 'Hulp',
    admin: 'Beheer',
  },
  imageCropper: {
    zoom: 'Vergroting',
    discard: 'Nieuwe foto weggooien',
    save: 'Foto opslaan',
    edit: 'Foto wijzigen',
    remove: 'Foto verwijderen',
  },
  userProfile: {
    imageUploaded: 'Profielfoto geüpload!',
    userNotFound: 'Gebruiker niet gevonden. Log in en probeer het opnieuw.',
    imageUploadFailed: 'Uploaden van de profielfoto is mislukt. Probeer het opnieuw.',
    imageProcessFailed: 'Verwerken van de afbeelding is mislukt. Probeer het opnieuw.',
    imageDeleted: 'Profielfoto verwijderd!',
    imageDeleteFailed: 'Verwijderen van de profielfoto is mislukt. Probeer het opnieuw.',
  },
  common: {
    splashOffline: 'Je bent offline. Maak verbinding met internet en probeer het opnieuw.',
    splashNoInternet:
      'Je verbinding bereikt het internet niet. Controleer je wifi of mobiele data en probeer het opnieuw.',
    splashServerDown:
      'De server van Pelmora antwoordt niet. Je verbinding werkt: probeer het over een paar minuten opnieuw.',
    splashServerSlow:
      'De server van Pelmora antwoordt traag. Je verbinding werkt: het kan iets langer duren.',
    retry: 'Opnieuw proberen',
    error: 'Fout',
    backToHome: 'Terug naar start',
  },
  analysisWizard: {
    uploadingVideo: 'Video wordt verzonden… {percent}%',
  },
} satisfies Dictionary;
