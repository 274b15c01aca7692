import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    title: 'Analyser',
  },
  analysis: {
    analyzeBtn: 'Analysera video',
  },
  common: {
    back: 'Tillbaka',
  },
  keptVideos: {
    pageTitle: 'Video sparad till senare',
    pageDescription: '{name} · kontrollerad {date}',
    notFound: 'Den här videon finns inte längre på den här telefonen.',
    notCounted: 'Den här videon har inte skickats än och räknas inte som en analys förrän du analyserar den.',
    keepForLater: 'Spara till senare',
    delete: 'Radera',
    confirmDeleteTitle: 'Radera den här videon?',
    confirmDeleteDesc: 'Videon som sparats på den här telefonen raderas. Det går inte att ångra.',
    deleted: 'Videon raderad.',
  },
  videoEditor: {
    validation: {
      warnings: 'Observera innan du fortsätter',
      passed: 'Videon ser bra ut',
      allGood: 'Inga problem hittades.',
    },
  },
} satisfies Dictionary;
