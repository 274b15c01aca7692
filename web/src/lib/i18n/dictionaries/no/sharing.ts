import type { Dictionary } from '../../dictionary';

export default {
  sharing: {
    sharedBy: 'Delt av {name}',
    sharedWithYouHint:
      'Analyser som andre har delt med deg via lenke: skrivebeskyttet, til lenken utløper eller trekkes tilbake.',
    sharedWithYou: 'Delt med deg',
    keepPreviousOwnerAccess:
      'Behold tilgangen for den forrige forvalteren (se og analysere). Du kan trekke den tilbake senere.',
    share: 'Del',
    shareAnalysis: 'Del analyse',
    scope: 'Alle med lenken kan se denne analysen i 30 dager. Resten av hesten forblir privat.',
    createLink: 'Del lenke',
    analysisTitle: 'Delt analyse',
    invitation: 'Se denne hestens analyse på Pelmora.',
    copied: 'Lenke kopiert',
    failed: 'Kunne ikke dele. Prøv igjen.',
    copyLink: 'Kopier lenke',
    revoke: 'Trekk tilbake lenke',
    revoked: 'Lenken er trukket tilbake',
    newLink: 'Ny lenke',
    expires: 'Utløper {date}',
    activeLinks: 'Aktive lenker',
    noLinks: 'Ingen aktive lenker.',
    peopleWithAccess: 'Personer med tilgang',
    notOpenedYet: 'Ingen har åpnet lenken ennå.',
    onlyYou: 'Bare du kan se denne analysen.',
    viaLink: 'Åpnet lenken · {date}',
    viaHorse: 'Hest delt',
    anonymousViews: 'Åpnet {count} ganger uten konto',
    peopleNote: 'De ser den fordi hesten er delt med dem.',
    manageOnHorse: 'Administrer på hestens side',
  },
} satisfies Dictionary;
