import type { Dictionary } from '../../dictionary';

export default {
  sharing: {
    sharedBy: 'Delt af {name}',
    sharedWithYouHint:
      'Analyser, som andre har delt med dig via link: skrivebeskyttet, indtil linket udløber eller tilbagekaldes.',
    sharedWithYou: 'Delt med dig',
    keepPreviousOwnerAccess:
      'Bevar adgangen for den tidligere administrator (se og analysere). Du kan tilbagekalde den senere.',
    share: 'Del',
    shareAnalysis: 'Del analyse',
    scope: 'Alle med linket kan se denne analyse i 30 dage. Resten af hesten forbliver privat.',
    createLink: 'Del link',
    analysisTitle: 'Delt analyse',
    invitation: 'Se denne hests analyse på Pelmora.',
    copied: 'Link kopieret',
    failed: 'Kunne ikke dele. Prøv igen.',
    copyLink: 'Kopiér link',
    revoke: 'Tilbagekald link',
    revoked: 'Link tilbagekaldt',
    newLink: 'Nyt link',
    expires: 'Udløber {date}',
    activeLinks: 'Aktive links',
    noLinks: 'Ingen aktive links.',
    peopleWithAccess: 'Personer med adgang',
    notOpenedYet: 'Ingen har åbnet linket endnu.',
    onlyYou: 'Kun du kan se denne analyse.',
    viaLink: 'Åbnede linket · {date}',
    viaHorse: 'Hest delt',
    anonymousViews: 'Åbnet {count} gange uden konto',
    peopleNote: 'De kan se den, fordi hesten er delt med dem.',
    manageOnHorse: 'Administrer på hestens side',
  },
} satisfies Dictionary;
