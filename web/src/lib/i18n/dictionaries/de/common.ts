import type { Dictionary } from '../../dictionary';

export default {
  common: {
    her: 'ihre',
    his: 'seine',
    name: 'Name',
    cancel: 'Abbrechen',
    login: 'Anmelden',
    selectLanguage: 'Sprache auswählen',
    interfaceReady: 'Die Oberfläche ist bereit und läuft.',
    select: 'Auswählen',
    na: 'k. A.',
    save: 'Speichern',
    saving: 'Wird gespeichert...',
    delete: 'Löschen',
    deleting: 'Wird gelöscht...',
    previous: 'Zurück',
    next: 'Weiter',
    search: 'Suchen...',
    noMatches: 'Keine Treffer',
    selectOption: 'Option wählen',
    back: 'Zurück',
    remove: 'Entfernen',
    offlineMessage:
      'Du bist offline. Manches funktioniert nicht, und was du änderst, wird gesendet, sobald du wieder online bist.',
    noInternetMessage:
      'Du bist mit einem Netzwerk verbunden, aber es erreicht das Internet nicht. Prüfe dein WLAN oder deine mobilen Daten: Was du änderst, wird gesendet, sobald die Verbindung wieder da ist.',
    serverDownMessage:
      'Pelmora ist gerade nicht erreichbar. Deine Verbindung ist in Ordnung: Das Problem liegt bei uns, und was du änderst, wird gesendet, sobald es wieder geht.',
    serverSlowMessage:
      'Pelmora antwortet gerade langsam. Deine Verbindung ist in Ordnung: Was du änderst, wird so bald wie möglich gesendet.',
    checking: 'Wird geprüft...',
    close: 'Schließen',
    loading: 'Wird geladen...',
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
    profile: 'Profil',
    edit: 'Bearbeiten',
    deleteAccount: 'Konto löschen',
    email: 'E-Mail',
    statusLabels: {
      active: 'Aktiv',
      inactive: 'Inaktiv',
    },
    users: 'Benutzer',
    from: 'Von',
    to: 'Bis',
    pickDate: 'Datum wählen',
    add: 'Hinzufügen',
    update: 'Aktualisieren',
    created: 'Erstellt',
    updated: 'Aktualisiert',
  },
} satisfies Dictionary;
