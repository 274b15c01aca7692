import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'Neuer Chat',
    btnAddFiles: 'Dateien hinzufügen',
    btnNewAnalysis: 'Neue Analyse',
    analyzingVideo: 'Video wird analysiert...',
    profileMenu: {
      profile: 'Profil',
      settings: 'Einstellungen',
      contact: 'Kontakt aufnehmen',
      info: 'Informationen',
      logout: 'Abmelden',
    },
    notifications: {
      title: 'Benachrichtigungen',
      markAllRead: 'Alle als gelesen markieren',
      noNotificationsTitle: 'Noch keine Benachrichtigungen',
      noNotificationsDescription: 'Sobald es Neuigkeiten zu deinen Analysen gibt, erscheinen sie hier',
      clearAll: 'Alle Benachrichtigungen löschen',
      horse: 'Pferd',
      remove: 'Benachrichtigung entfernen',
      timeAgo: {
        daysAgo: 'vor {count} T.',
        hoursAgo: 'vor {count} Std.',
        minutesAgo: 'vor {count} Min.',
        justNow: 'Gerade eben',
      },
    },
  },
  sidebar: {
    home: 'Startseite',
    horses: 'Pferde',
    analyses: 'Analysen',
    files: 'Dateien',
    calendar: 'Kalender',
    help: 'Hilfe',
    admin: 'Verwaltung',
  },
  imageCropper: {
    zoom: 'Vergrößerung',
    discard: 'Neues Foto verwerfen',
    save: 'Foto speichern',
    edit: 'Foto ändern',
    remove: 'Foto entfernen',
  },
  userProfile: {
    imageUploaded: 'Profilbild erfolgreich hochgeladen!',
    userNotFound: 'Benutzer nicht gefunden. Bitte melde dich an und versuche es erneut.',
    imageUploadFailed: 'Das Profilbild konnte nicht hochgeladen werden. Bitte versuche es erneut.',
    imageProcessFailed: 'Das Bild konnte nicht verarbeitet werden. Bitte versuche es erneut.',
    imageDeleted: 'Profilbild erfolgreich gelöscht!',
    imageDeleteFailed: 'Das Profilbild konnte nicht gelöscht werden. Bitte versuche es erneut.',
  },
  common: {
    splashOffline: 'Du bist offline. Verbinde dich mit dem Internet und versuche es erneut.',
    splashNoInternet:
      'Deine Verbindung erreicht das Internet nicht. Prüfe dein WLAN oder deine mobilen Daten und versuche es erneut.',
    splashServerDown:
      'Der Server von Pelmora antwortet nicht. Deine Verbindung ist in Ordnung: Bitte versuche es in ein paar Minuten erneut.',
    splashServerSlow:
      'Der Server von Pelmora antwortet langsam. Deine Verbindung ist in Ordnung: Es kann etwas länger dauern.',
    retry: 'Erneut versuchen',
    error: 'Fehler',
    backToHome: 'Zur Startseite',
  },
  analysisWizard: {
    uploadingVideo: 'Video wird gesendet… {percent}%',
  },
} satisfies Dictionary;
