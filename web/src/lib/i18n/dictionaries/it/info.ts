import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Leggi il nostro blog',
    description: "Cura del cavallo con l'IA: analisi dell'andatura, diario della salute e assistente IA",
    version: 'Versione',
    versionUnknown: 'Sconosciuta',
    longDescription:
      'Pelmora misura come si muove il tuo cavallo da un normale video, tiene il suo diario della salute e i suoi file in un unico posto e risponde alle tue domande con un assistente IA che conosce il tuo cavallo.',
    develop: 'Sviluppato da',
    ctaWebsite: 'Visita il nostro sito',
    ctaTandivo: 'Chi è {company}',
    cacheClearedSuccess: 'Cache svuotata correttamente!',
    cacheClearedDesc: 'Tutti i dati nella cache sono stati rimossi (inclusi i file) mantenendo la sessione',
    cacheClearError: 'Impossibile svuotare la cache',
    cacheClearErrorDesc: "Riprova o riavvia l'applicazione",
  },
} satisfies Dictionary;
