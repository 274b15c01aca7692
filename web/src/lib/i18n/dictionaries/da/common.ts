import type { Dictionary } from '../../dictionary';

export default {
  common: {
    her: 'hendes',
    his: 'hans',
    name: 'Navn',
    cancel: 'Annuller',
    login: 'Log ind',
    selectLanguage: 'Vælg sprog',
    interfaceReady: 'Brugerfladen er klar og kører.',
    select: 'Vælg',
    na: 'I/T',
    save: 'Gem',
    saving: 'Gemmer...',
    delete: 'Slet',
    deleting: 'Sletter...',
    previous: 'Forrige',
    next: 'Næste',
    search: 'Søg...',
    noMatches: 'Ingen match',
    selectOption: 'Vælg en mulighed',
    back: 'Tilbage',
    remove: 'Fjern',
    offlineMessage:
      'Du er offline. Nogle ting virker ikke, og det, du ændrer, sendes, når du er online igen.',
    noInternetMessage:
      'Du er på et netværk, men det når ikke internettet. Tjek din wi-fi eller mobildata: det, du ændrer, sendes, når forbindelsen er tilbage.',
    serverDownMessage:
      'Pelmora kan ikke nås lige nu. Din forbindelse er i orden: problemet ligger hos os, og det, du ændrer, sendes, så snart det virker igen.',
    serverSlowMessage:
      'Pelmora svarer langsomt lige nu. Din forbindelse er i orden: det, du ændrer, sendes så hurtigt som muligt.',
    checking: 'Tjekker...',
    close: 'Luk',
    loading: 'Indlæser...',
    splashOffline: 'Du er offline. Opret forbindelse til internettet, og prøv igen.',
    splashNoInternet: 'Din forbindelse når ikke ud på internettet. Tjek wi-fi eller mobildata, og prøv igen.',
    splashServerDown:
      'Pelmoras server svarer ikke. Din forbindelse er i orden: prøv igen om et par minutter.',
    splashServerSlow:
      'Pelmoras server svarer langsomt. Din forbindelse er i orden: det kan tage lidt længere tid.',
    retry: 'Prøv igen',
    error: 'Fejl',
    backToHome: 'Til forsiden',
    profile: 'Profil',
    edit: 'Rediger',
    deleteAccount: 'Slet konto',
    email: 'E-mail',
    statusLabels: {
      active: 'Aktiv',
      inactive: 'Inaktiv',
    },
    users: 'Brugere',
    from: 'Fra',
    to: 'Til',
    pickDate: 'Vælg en dato',
    add: 'Tilføj',
    update: 'Opdater',
    created: 'Oprettet',
    updated: 'Opdateret',
  },
} satisfies Dictionary;
