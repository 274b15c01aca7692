import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Lees onze blog',
    description: 'Paardenzorg met AI: bewegingsanalyse, gezondheidsdagboek en AI-assistent',
    version: 'Versie',
    versionUnknown: 'Onbekend',
    longDescription:
      'Pelmora meet hoe je paard beweegt vanuit een gewone video, houdt het gezondheidsdagboek en de bestanden op één plek bij en beantwoordt je vragen met een AI-assistent die je paard kent.',
    develop: 'Ontwikkeld door',
    ctaWebsite: 'Bezoek onze website',
    ctaTandivo: 'Over {company}',
    cacheClearedSuccess: 'Cache gewist!',
    cacheClearedDesc:
      'Alle gegevens in de cache zijn verwijderd (ook de bestanden) en je sessie blijft behouden',
    cacheClearError: 'Cache wissen mislukt',
    cacheClearErrorDesc: 'Probeer het opnieuw of start de applicatie opnieuw',
  },
} satisfies Dictionary;
