import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Unseren Blog lesen',
    description: 'KI-Pferdepflege: Ganganalyse, Gesundheitstagebuch und KI-Assistent',
    version: 'Version',
    versionUnknown: 'Unbekannt',
    longDescription:
      'Pelmora misst anhand eines gewöhnlichen Videos, wie sich dein Pferd bewegt, hält sein Gesundheitstagebuch und seine Dateien an einem Ort und beantwortet deine Fragen mit einem KI-Assistenten, der dein Pferd kennt.',
    develop: 'Entwickelt von',
    ctaWebsite: 'Zur Website',
    ctaTandivo: 'Über {company}',
    cacheClearedSuccess: 'Cache erfolgreich geleert!',
    cacheClearedDesc:
      'Alle zwischengespeicherten Daten entfernt (auch der Dateicache), deine Sitzung bleibt erhalten',
    cacheClearError: 'Cache konnte nicht geleert werden',
    cacheClearErrorDesc: 'Bitte versuche es erneut oder starte die Anwendung neu',
  },
} satisfies Dictionary;
