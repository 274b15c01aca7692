import type { Dictionary } from '../../dictionary';

export default {
  keptVideos: {
    listTitle: 'Gemt til senere',
    listHint: 'Tjekket på denne telefon, ikke sendt endnu. Åbn en for at analysere den.',
    notSent: 'Ikke sendt',
    pageTitle: 'Video gemt til senere',
    pageDescription: '{name} · tjekket den {date}',
    notFound: 'Denne video er ikke længere på denne telefon.',
    notCounted: 'Denne video er ikke sendt endnu og tæller ikke som en analyse, før du analyserer den.',
    keepForLater: 'Gem til senere',
    delete: 'Slet',
    confirmDeleteTitle: 'Slet denne video?',
    confirmDeleteDesc: 'Videoen, der er gemt på denne telefon, bliver slettet. Det kan ikke fortrydes.',
    deleted: 'Video slettet.',
    keptToast: 'Videoen er gemt på denne telefon. Du finder den under Analyser, når du vil analysere den.',
  },
} satisfies Dictionary;
