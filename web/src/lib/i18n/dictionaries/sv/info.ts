import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Läs vår blogg',
    description: 'Hästvård med AI: rörelseanalys, hälsodagbok och AI-assistent',
    version: 'Version',
    versionUnknown: 'Okänd',
    longDescription:
      'Pelmora mäter hur din häst rör sig utifrån en vanlig video, samlar hälsodagboken och filerna på ett ställe och svarar på dina frågor med en AI-assistent som känner din häst.',
    develop: 'Utvecklad av',
    ctaWebsite: 'Besök vår webbplats',
    ctaTandivo: 'Om {company}',
    cacheClearedSuccess: 'Cachen har rensats!',
    cacheClearedDesc: 'All cachad data har tagits bort (även filer) och din session finns kvar',
    cacheClearError: 'Det gick inte att rensa cachen',
    cacheClearErrorDesc: 'Försök igen eller starta om programmet',
  },
} satisfies Dictionary;
