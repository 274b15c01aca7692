import type { Dictionary } from '../../dictionary';

export default {
  common: {
    her: 'hennes',
    his: 'hans',
    name: 'Namn',
    cancel: 'Avbryt',
    login: 'Logga in',
    selectLanguage: 'Välj språk',
    interfaceReady: 'Gränssnittet är igång.',
    select: 'Välj',
    na: 'Saknas',
    save: 'Spara',
    saving: 'Sparar...',
    delete: 'Ta bort',
    deleting: 'Tar bort...',
    previous: 'Föregående',
    next: 'Nästa',
    search: 'Sök...',
    noMatches: 'Inga träffar',
    selectOption: 'Välj ett alternativ',
    back: 'Tillbaka',
    remove: 'Ta bort',
    offlineMessage:
      'Du är offline. Vissa saker fungerar inte, och det du ändrar skickas när du är online igen.',
    noInternetMessage:
      'Du är ansluten till ett nätverk, men det når inte internet. Kontrollera wifi eller mobildata: det du ändrar skickas när anslutningen är tillbaka.',
    serverDownMessage:
      'Pelmora går inte att nå just nu. Din anslutning fungerar: problemet ligger hos oss, och det du ändrar skickas så snart det fungerar igen.',
    serverSlowMessage:
      'Pelmora svarar långsamt just nu. Din anslutning fungerar: det du ändrar skickas så snart som möjligt.',
    checking: 'Kontrollerar...',
    close: 'Stäng',
    loading: 'Laddar...',
    splashOffline: 'Du är offline. Anslut till internet och försök igen.',
    splashNoInternet:
      'Din anslutning når inte ut på internet. Kontrollera wifi eller mobildata och försök igen.',
    splashServerDown: 'Pelmoras server svarar inte. Din anslutning fungerar: försök igen om några minuter.',
    splashServerSlow: 'Pelmoras server svarar långsamt. Din anslutning fungerar: det kan ta lite längre tid.',
    retry: 'Försök igen',
    error: 'Fel',
    backToHome: 'Till startsidan',
    profile: 'Profil',
    edit: 'Redigera',
    deleteAccount: 'Radera konto',
    email: 'E-post',
    statusLabels: {
      active: 'Aktivt',
      inactive: 'Inaktivt',
    },
    users: 'Användare',
  },
} satisfies Dictionary;
