import type { Dictionary } from '../../dictionary';

export default {
  sharing: {
    sharedBy: 'Geteilt von {name}',
    sharedWithYouHint:
      'Analysen, die andere per Link mit dir geteilt haben: nur lesbar, bis der Link abläuft oder widerrufen wird.',
    sharedWithYou: 'Mit dir geteilt',
    keepPreviousOwnerAccess:
      'Zugriff für die bisherige verwaltende Person behalten (ansehen und analysieren). Du kannst ihn später entziehen.',
    share: 'Teilen',
    shareAnalysis: 'Analyse teilen',
    scope: 'Alle mit dem Link sehen diese Analyse 30 Tage lang. Der Rest des Pferdes bleibt privat.',
    createLink: 'Link teilen',
    analysisTitle: 'Geteilte Analyse',
    invitation: 'Sieh dir die Analyse dieses Pferdes auf Pelmora an.',
    copied: 'Link kopiert',
    failed: 'Teilen nicht möglich. Versuche es noch einmal.',
    copyLink: 'Link kopieren',
    revoke: 'Link widerrufen',
    revoked: 'Link widerrufen',
    newLink: 'Neuer Link',
    expires: 'Läuft ab am {date}',
    activeLinks: 'Aktive Links',
    noLinks: 'Keine aktiven Links.',
    peopleWithAccess: 'Personen mit Zugriff',
    notOpenedYet: 'Noch niemand hat den Link geöffnet.',
    onlyYou: 'Nur du kannst diese Analyse sehen.',
    viaLink: 'Hat den Link geöffnet · {date}',
    viaHorse: 'Pferd geteilt',
    anonymousViews: '{count}-mal ohne Konto geöffnet',
    peopleNote: 'Du siehst sie, weil das Pferd mit ihnen geteilt ist.',
    manageOnHorse: 'Auf der Pferdeseite verwalten',
  },
} satisfies Dictionary;
