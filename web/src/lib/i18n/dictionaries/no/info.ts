import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Les bloggen vår',
    description: 'Hestestell med AI: bevegelsesanalyse, helsedagbok og AI-assistent',
    version: 'Versjon',
    versionUnknown: 'Ukjent',
    longDescription:
      'Pelmora måler hvordan hesten din beveger seg ut fra en vanlig video, samler helsedagboken og filene på ett sted og svarer på spørsmålene dine med en AI-assistent som kjenner hesten din.',
    develop: 'Utviklet av',
    ctaWebsite: 'Besøk nettstedet vårt',
    ctaTandivo: 'Om {company}',
    cacheClearedSuccess: 'Hurtigbufferen er tømt!',
    cacheClearedDesc: 'Alle bufrede data er fjernet (også filer), og økten din er beholdt',
    cacheClearError: 'Kunne ikke tømme hurtigbufferen',
    cacheClearErrorDesc: 'Prøv igjen eller start programmet på nytt',
  },
} satisfies Dictionary;
