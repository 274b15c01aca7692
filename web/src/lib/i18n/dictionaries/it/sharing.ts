import type { Dictionary } from '../../dictionary';

export default {
  sharing: {
    sharedBy: 'Condiviso da {name}',
    sharedWithYouHint:
      'Analisi che altre persone hanno condiviso con te tramite link: sola lettura, finché il link non scade o viene revocato.',
    sharedWithYou: 'Condiviso con te',
    keepPreviousOwnerAccess:
      "Mantieni l'accesso per il gestore precedente (visualizzare e analizzare). Potrai revocarlo in seguito.",
    share: 'Condividi',
    shareAnalysis: 'Condividi analisi',
    scope:
      'Chiunque abbia il link può vedere questa analisi per 30 giorni. Il resto del cavallo resta privato.',
    createLink: 'Condividi link',
    analysisTitle: 'Analisi condivisa',
    invitation: 'Guarda l’analisi di questo cavallo su Pelmora.',
    copied: 'Link copiato',
    failed: 'Impossibile condividere. Riprova.',
    copyLink: 'Copia link',
    revoke: 'Revoca link',
    revoked: 'Link revocato',
    newLink: 'Nuovo link',
    expires: 'Scade il {date}',
    activeLinks: 'Link attivi',
    noLinks: 'Nessun link attivo.',
    peopleWithAccess: 'Persone con accesso',
    notOpenedYet: 'Nessuno ha ancora aperto il link.',
    onlyYou: 'Solo tu puoi vedere questa analisi.',
    viaLink: 'Ha aperto il link · {date}',
    viaHorse: 'Cavallo condiviso',
    anonymousViews: 'Aperto {count} volte senza account',
    peopleNote: 'La vedono perché il cavallo è condiviso con loro.',
    manageOnHorse: 'Gestisci nella pagina del cavallo',
  },
} satisfies Dictionary;
