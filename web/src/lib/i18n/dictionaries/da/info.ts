import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Læs vores blog',
    description: 'Hestepleje med AI: bevægelsesanalyse, sundhedsdagbog og AI-assistent',
    version: 'Version',
    versionUnknown: 'Ukendt',
    longDescription:
      'Pelmora måler, hvordan din hest bevæger sig, ud fra en almindelig video, samler sundhedsdagbogen og filerne ét sted og besvarer dine spørgsmål med en AI-assistent, der kender din hest.',
    develop: 'Udviklet af',
    ctaWebsite: 'Besøg vores hjemmeside',
    ctaTandivo: 'Om {company}',
    cacheClearedSuccess: 'Cachen er ryddet!',
    cacheClearedDesc: 'Alle cachelagrede data er fjernet (også filer), og din session er bevaret',
    cacheClearError: 'Cachen kunne ikke ryddes',
    cacheClearErrorDesc: 'Prøv igen, eller genstart programmet',
  },
} satisfies Dictionary;
