import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    title: 'Analyser',
  },
  analysis: {
    analyzeBtn: 'Analyser video',
  },
  common: {
    back: 'Tilbake',
  },
  keptVideos: {
    pageTitle: 'Video tatt vare på til senere',
    pageDescription: '{name} · kontrollert {date}',
    notFound: 'Denne videoen er ikke lenger på denne telefonen.',
    notCounted: 'Denne videoen er ikke sendt ennå og teller ikke som en analyse før du analyserer den.',
    keepForLater: 'Ta vare på til senere',
    delete: 'Slett',
    confirmDeleteTitle: 'Slette denne videoen?',
    confirmDeleteDesc: 'Videoen som er lagret på denne telefonen, blir slettet. Dette kan ikke angres.',
    deleted: 'Videoen er slettet.',
  },
  videoEditor: {
    validation: {
      warnings: 'Merk deg dette før du fortsetter',
      passed: 'Videoen ser bra ut',
      allGood: 'Ingen problemer funnet.',
    },
  },
} satisfies Dictionary;
