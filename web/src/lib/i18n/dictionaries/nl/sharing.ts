import type { Dictionary } from '../../dictionary';

export default {
  sharing: {
    sharedBy: 'Gedeeld door {name}',
    sharedWithYouHint:
      'Analyses die anderen via een link met je hebben gedeeld: alleen-lezen, tot de link verloopt of wordt ingetrokken.',
    sharedWithYou: 'Met jou gedeeld',
    keepPreviousOwnerAccess:
      'Toegang behouden voor de vorige beheerder (bekijken en analyseren). Je kunt die later intrekken.',
    share: 'Delen',
    shareAnalysis: 'Analyse delen',
    scope: 'Iedereen met de link kan deze analyse 30 dagen lang zien. De rest van het paard blijft privé.',
    createLink: 'Link delen',
    analysisTitle: 'Gedeelde analyse',
    invitation: 'Bekijk de analyse van dit paard op Pelmora.',
    copied: 'Link gekopieerd',
    failed: 'Delen is niet gelukt. Probeer het opnieuw.',
    copyLink: 'Link kopiëren',
    revoke: 'Link intrekken',
    revoked: 'Link ingetrokken',
    newLink: 'Nieuwe link',
    expires: 'Verloopt op {date}',
    activeLinks: 'Actieve links',
    noLinks: 'Geen actieve links.',
    peopleWithAccess: 'Personen met toegang',
    notOpenedYet: 'Nog niemand heeft de link geopend.',
    onlyYou: 'Alleen jij kunt deze analyse zien.',
    viaLink: 'Heeft de link geopend · {date}',
    viaHorse: 'Paard gedeeld',
    anonymousViews: '{count} keer geopend zonder account',
    peopleNote: 'Zij zien het omdat het paard met hen gedeeld is.',
    manageOnHorse: 'Beheren op de paardenpagina',
  },
} satisfies Dictionary;
