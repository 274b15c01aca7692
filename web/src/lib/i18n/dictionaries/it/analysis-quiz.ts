import type { Dictionary } from '../../dictionary';

export default {
  analysisQuiz: {
    title: 'Prima della tua prima analisi, un breve quiz',
    description:
      'Sette domande rapide per aiutarti a registrare un video che Pelmora possa analizzare. Ogni risposta include una spiegazione.',
    continueToQuiz: 'Quiz veloce',
    start: 'Inizia il quiz',
    questionProgress: 'Domanda {current} di {total}',
    correct: 'Corretto!',
    incorrect: 'Non proprio.',
    next: 'Domanda successiva',
    finish: 'Continua con il video',
    questions: {
      passes: {
        question: 'Cosa deve contenere la tua registrazione?',
        option0: 'Un solo passaggio pulito: se il cavallo si muove bene, ne basta uno.',
        option1: "Due passaggi completi, uno in ciascuna direzione, uno subito dopo l'altro.",
        explanation:
          "Pelmora confronta entrambi i lati del cavallo: il cavallo entra da un lato, attraversa ed esce dall'altro, poi rientra da quel lato, riattraversa ed esce. Se registri più passaggi, la pre-analisi conserva automaticamente la coppia migliore.",
      },
      turn: {
        question: 'Dove deve girarsi il cavallo tra i due passaggi?',
        option0: "Fuori dall'inquadratura, dopo essere uscito completamente dall'immagine.",
        option1: "Al centro dell'inquadratura, così non esce mai dall'immagine.",
        explanation:
          "Ogni passaggio conta da quando il cavallo entra nell'inquadratura a quando ne esce. Se si gira dentro l'inquadratura, i due passaggi si fondono in uno solo e l'analisi non riesce.",
      },
      stillCamera: {
        question: 'Cosa deve fare la videocamera mentre il cavallo passa?',
        option0: 'Seguire il cavallo e zoomare per tenerlo grande e centrato.',
        option1: "Restare completamente ferma, senza zoom: il cavallo attraversa l'inquadratura e ne esce.",
        explanation:
          "Con la videocamera ferma il cavallo entra ed esce dall'inquadratura, ed è così che Pelmora trova i passaggi. Seguirlo o zoomare cambia anche le dimensioni e il movimento del cavallo nell'immagine.",
      },
      size: {
        question: "Quanto grande deve apparire il cavallo nell'inquadratura?",
        option0:
          "Grande, da occupare quasi tutta la larghezza dell'inquadratura, così si vede ogni dettaglio.",
        option1:
          "Circa un quarto della larghezza dell'inquadratura, filmato da 8–10 m di distanza, con tutto il corpo visibile.",
        explanation:
          "Se il cavallo appare troppo grande o troppo piccolo nell'inquadratura, l'analisi si interrompe. Filmare di lato da 8–10 m dà la dimensione giusta.",
      },
      orientation: {
        question: 'Come devi tenere il telefono?',
        option0: "In orizzontale, all'altezza del petto, su un treppiede o un supporto stabile.",
        option1: "In verticale, così tutto il cavallo entra nell'immagine dalla testa agli zoccoli.",
        explanation:
          "In orizzontale il cavallo ha spazio per attraversare l'inquadratura e ogni passaggio dura abbastanza. Una videocamera ferma all'altezza del petto evita angolazioni distorte.",
      },
      environment: {
        question: "Cosa può esserci nell'immagine durante i passaggi?",
        option0: 'Solo il cavallo da analizzare, con una buona luce e niente che gli passi davanti.',
        option1: 'Altri cavalli vanno bene, purché restino sullo sfondo.',
        explanation:
          'Altri cavalli possono confondere il rilevamento, e persone, recinzioni od oggetti davanti al cavallo nascondono i punti del corpo. Aiuta anche uno sfondo uniforme che contrasti con il mantello.',
      },
      autoCut: {
        question: 'Come registri i due passaggi?',
        option0:
          "In un unico video: avvia la registrazione, poi fai entrare il cavallo da un lato, attraversare e uscire dall'altro, rientrare da quel lato, riattraversare e uscire. Hai fino a 2 minuti.",
        option1: 'Interrompi la registrazione dopo ogni passaggio e fai un video separato per ciascuno.',
        explanation:
          "Lascia semplicemente la videocamera in registrazione: c'è il tempo di andare a prendere il cavallo e fare entrambi i passaggi. La pre-analisi conserva poi automaticamente solo i due passaggi e, se il video va bene, puoi inviarlo per l'analisi finale.",
      },
    },
  },
} satisfies Dictionary;
