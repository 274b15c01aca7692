import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Consiglio {current} di {total}',
    bntPrev: 'Indietro',
    bntNext: 'Avanti',
    bntStart: 'Inizia',
    bntRestart: 'Ricomincia la guida',
    title: 'Primi passi con Pelmora',
    stepProgress: 'Passo {current} di {total}',
    welcome: {
      title: 'Benvenuto in Pelmora!',
      description:
        "Pelmora si prende cura dei tuoi cavalli: analisi dell'andatura da un video, un diario della salute e un assistente IA che conosce i tuoi cavalli. Questo breve tour ti mostra tutto.",
    },
    horses: {
      title: 'Gestisci i tuoi cavalli',
      description:
        'Aggiungi ogni cavallo con foto, razza e dettagli. Tutto ciò che registri viene conservato per cavallo.',
    },
    createAnalysis: {
      title: "Crea un'analisi dell'andatura",
      description:
        'Riprendi il tuo cavallo al passo o al trotto e carica il video. Pelmora misura il movimento e cerca le irregolarità.',
    },
    results: {
      title: 'Esplora i risultati',
      description:
        'Guarda la simmetria di ogni arto, i valori principali e il video annotato, con una spiegazione del loro significato.',
    },
    compare: {
      title: 'Confronta nel tempo',
      description:
        "Metti le analisi una accanto all'altra per vedere come evolve il tuo cavallo dopo una cura, un allenamento o una pausa.",
    },
    diary: {
      title: 'Diario e promemoria',
      description:
        'Registra visite veterinarie, appuntamenti col maniscalco, alimentazione e spese, e ricevi un promemoria delle scadenze.',
    },
    files: {
      title: "File letti dall'IA",
      description:
        'Salva referti veterinari, radiografie e fatture. Pelmora IA legge ogni file, gli dà un nome chiaro e ne annota le date.',
    },
    aiChat: {
      title: 'Chatta con Pelmora IA',
      description:
        "Fai domande sul tuo cavallo. L'assistente conosce le sue analisi, il suo diario e i suoi file.",
    },
    sharing: {
      title: 'Condividi e collabora',
      description:
        'Condividi un cavallo con il veterinario, l’istruttore o il maniscalco e scegli cosa ognuno può vedere o modificare.',
    },
    notifications: {
      title: 'Resta aggiornato',
      description:
        "Ricevi una notifica quando un'analisi è pronta, scade un promemoria o qualcuno condivide un cavallo con te.",
    },
    ready: {
      title: 'Sei pronto a usare Pelmora!',
      description:
        'Inizia aggiungendo un cavallo o registrando un primo video. Puoi riavviare questo tour dalla pagina iniziale in qualsiasi momento.',
    },
  },
} satisfies Dictionary;
