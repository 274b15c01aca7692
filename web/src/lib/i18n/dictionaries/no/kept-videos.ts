import type { Dictionary } from '../../dictionary';

export default {
  keptVideos: {
    listTitle: 'Tatt vare på til senere',
    listHint: 'Kontrollert på denne telefonen, ikke sendt ennå. Åpne en for å analysere den.',
    notSent: 'Ikke sendt',
    pageTitle: 'Video tatt vare på til senere',
    pageDescription: '{name} · kontrollert {date}',
    notFound: 'Denne videoen er ikke lenger på denne telefonen.',
    notCounted: 'Denne videoen er ikke sendt ennå og teller ikke som en analyse før du analyserer den.',
    keepForLater: 'Ta vare på til senere',
    delete: 'Slett',
    confirmDeleteTitle: 'Slette denne videoen?',
    confirmDeleteDesc: 'Videoen som er lagret på denne telefonen, blir slettet. Dette kan ikke angres.',
    deleted: 'Videoen er slettet.',
    keptToast:
      'Videoen er tatt vare på på denne telefonen. Du finner den under Analyser når du vil analysere den.',
  },
} satisfies Dictionary;
