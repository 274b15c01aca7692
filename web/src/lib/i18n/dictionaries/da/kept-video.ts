import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    title: 'Analyser',
  },
  analysis: {
    analyzeBtn: 'Analysér video',
  },
  common: {
    back: 'Tilbage',
  },
  keptVideos: {
    pageTitle: 'Video gemt til senere',
    pageDescription: '{name} · tjekket den {date}',
    notFound: 'Denne video er ikke længere på denne telefon.',
    notCounted: 'Denne video er ikke sendt endnu og tæller ikke som en analyse, før du analyserer den.',
    keepForLater: 'Gem til senere',
    delete: 'Slet',
    confirmDeleteTitle: 'Slet denne video?',
    confirmDeleteDesc: 'Videoen, der er gemt på denne telefon, bliver slettet. Det kan ikke fortrydes.',
    deleted: 'Video slettet.',
  },
  videoEditor: {
    validation: {
      warnings: 'Bemærk før du fortsætter',
      passed: 'Videoen ser god ud',
      allGood: 'Ingen problemer fundet.',
    },
  },
} satisfies Dictionary;
