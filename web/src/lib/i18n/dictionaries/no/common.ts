import type { Dictionary } from '../../dictionary';

export default {
  common: {
    her: 'hennes',
    his: 'hans',
    name: 'Navn',
    cancel: 'Avbryt',
    login: 'Logg inn',
    selectLanguage: 'Velg språk',
    interfaceReady: 'Grensesnittet er klart og kjører.',
    select: 'Velg',
    na: 'I/A',
    save: 'Lagre',
    saving: 'Lagrer...',
    delete: 'Slett',
    deleting: 'Sletter...',
    previous: 'Forrige',
    next: 'Neste',
    search: 'Søk...',
    noMatches: 'Ingen treff',
    selectOption: 'Velg et alternativ',
    back: 'Tilbake',
    remove: 'Fjern',
    offlineMessage:
      'Du er frakoblet. Noe vil ikke fungere, og det du endrer, sendes når du er på nett igjen.',
    noInternetMessage:
      'Du er koblet til et nettverk, men det når ikke internett. Sjekk wifi eller mobildata: det du endrer, sendes når forbindelsen er tilbake.',
    serverDownMessage:
      'Pelmora kan ikke nås akkurat nå. Forbindelsen din er i orden: problemet ligger hos oss, og det du endrer, sendes så snart det fungerer igjen.',
    serverSlowMessage:
      'Pelmora svarer tregt akkurat nå. Forbindelsen din er i orden: det du endrer, sendes så snart som mulig.',
    checking: 'Sjekker...',
    close: 'Lukk',
    loading: 'Laster inn...',
    splashOffline: 'Du er frakoblet. Koble til internett og prøv igjen.',
    splashNoInternet: 'Tilkoblingen din når ikke ut på internett. Sjekk Wi-Fi eller mobildata og prøv igjen.',
    splashServerDown: 'Pelmoras server svarer ikke. Tilkoblingen din fungerer: prøv igjen om noen minutter.',
    splashServerSlow: 'Pelmoras server svarer tregt. Tilkoblingen din fungerer: det kan ta litt lengre tid.',
    retry: 'Prøv igjen',
    error: 'Feil',
    backToHome: 'Til startsiden',
    profile: 'Profil',
    edit: 'Rediger',
    deleteAccount: 'Slett konto',
    email: 'E-post',
    statusLabels: {
      active: 'Aktiv',
      inactive: 'Inaktiv',
    },
    users: 'Brukere',
  },
} satisfies Dictionary;
