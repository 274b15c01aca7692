import type { Dictionary } from '../../dictionary';

export default {
  common: {
    her: 'haar',
    his: 'zijn',
    name: 'Naam',
    cancel: 'Annuleren',
    login: 'Inloggen',
    selectLanguage: 'Taal selecteren',
    interfaceReady: 'De interface is klaar voor gebruik.',
    select: 'Selecteren',
    na: 'n.v.t.',
    save: 'Opslaan',
    saving: 'Opslaan...',
    delete: 'Verwijderen',
    deleting: 'Verwijderen...',
    previous: 'Vorige',
    next: 'Volgende',
    search: 'Zoeken...',
    noMatches: 'Geen overeenkomsten',
    selectOption: 'Kies een optie',
    back: 'Terug',
    remove: 'Verwijderen',
    offlineMessage:
      'Je bent offline. Sommige dingen werken niet, en wat je wijzigt, wordt verzonden zodra je weer online bent.',
    noInternetMessage:
      'Je bent verbonden met een netwerk, maar dat bereikt het internet niet. Controleer je wifi of mobiele data: wat je wijzigt, wordt verzonden zodra de verbinding terug is.',
    serverDownMessage:
      'Pelmora is op dit moment niet bereikbaar. Je verbinding is in orde: het probleem ligt bij ons, en wat je wijzigt, wordt verzonden zodra het weer werkt.',
    serverSlowMessage:
      'Pelmora reageert op dit moment traag. Je verbinding is in orde: wat je wijzigt, wordt zo snel mogelijk verzonden.',
    checking: 'Controleren...',
    close: 'Sluiten',
    loading: 'Laden...',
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
    profile: 'Profiel',
    edit: 'Bewerken',
    deleteAccount: 'Account verwijderen',
    email: 'E-mail',
    statusLabels: {
      active: 'Actief',
      inactive: 'Inactief',
    },
    users: 'Gebruikers',
    from: 'Van',
    to: 'Tot',
    pickDate: 'Kies een datum',
    add: 'Toevoegen',
    update: 'Bijwerken',
    created: 'Aangemaakt',
    updated: 'Bijgewerkt',
  },
} satisfies Dictionary;
