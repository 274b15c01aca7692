import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Maggiori informazioni',
    passes: {
      passLabel: 'Passaggio {number}',
      frames: 'Fotogrammi {start}–{end}',
    },
    headBobbing: {
      title: 'Analisi del movimento anteriore',
      relativeToWithers: '(Rispetto al garrese)',
      description:
        'Questo grafico segue il movimento verticale della testa e dei piedi anteriori. Il beccheggio della testa può indicare una zoppia di un anteriore.',
      info: "Ogni linea va da 0 (punto più basso di questo passaggio) a 100 (il più alto). In un cavallo sano la testa si abbassa allo stesso modo all'appoggio di ciascun anteriore. Se la testa si alza mentre un anteriore è a terra, quell'arto potrebbe essere risparmiato. Le barre sopra il grafico mostrano quando ogni arto è a terra (appoggio) e in aria (sospensione).",
      head: 'Testa',
      leftFront: 'Piede anteriore sinistro',
      rightFront: 'Piede anteriore destro',
    },
    croupBobbing: {
      title: 'Analisi del movimento posteriore',
      relativeToCroup: '(Rispetto alla groppa)',
      description:
        "Questo grafico segue il movimento verticale della groppa (bacino) e dei piedi posteriori. Un'asimmetria del bacino può indicare una zoppia di un posteriore.",
      info: "Ogni linea va da 0 (punto più basso di questo passaggio) a 100 (il più alto). In un cavallo sano il bacino si muove allo stesso modo sopra entrambi i posteriori. Se il bacino si alza mentre un posteriore è a terra, quell'arto potrebbe essere risparmiato. Le barre sopra il grafico mostrano quando ogni arto è a terra (appoggio) e in aria (sospensione).",
      croup: 'Groppa (bacino)',
      leftHind: 'Piede posteriore sinistro',
      rightHind: 'Piede posteriore destro',
    },
    asymmetry: {
      leftFront: 'Anteriore sinistro',
      rightFront: 'Anteriore destro',
      leftHind: 'Posteriore sinistro',
      rightHind: 'Posteriore destro',
      types: {
        head_wither_angle_asymmetry: "Asimmetria dell'angolo testa-garrese",
        head_bobbing_asymmetry: 'Asimmetria del beccheggio della testa',
        pelvic_asymmetry: 'Asimmetria del movimento del bacino',
        stride_asymmetry: 'Asimmetria della durata della falcata',
        stride_length_asymmetry: 'Asimmetria della lunghezza della falcata',
        height_asymmetry: "Asimmetria dell'altezza del passo",
        stance_duration_asymmetry: "Asimmetria della durata d'appoggio",
        rear_leg_angle_asymmetry: 'Asimmetria degli angoli posteriori',
        front_leg_angle_asymmetry: 'Asimmetria degli angoli anteriori',
      },
      descriptions: {
        head_wither_angle_asymmetry:
          "La testa si alza di più durante l'appoggio dell'arto colpito, beccheggio compensatorio",
        head_bobbing_asymmetry: "La testa è più alta durante l'appoggio dell'arto colpito",
        pelvic_asymmetry: "Il bacino si alza durante l'appoggio dell'arto colpito, compenso pelvico",
        stride_asymmetry: 'La falcata dura meno sul lato colpito',
        stride_length_asymmetry: 'La falcata è più corta sul lato colpito',
        height_asymmetry: 'Il passo è più basso sul lato colpito, flessione ridotta',
        stance_duration_asymmetry: "L'appoggio è più breve sul lato colpito, l'arto viene scaricato",
        rear_leg_angle_asymmetry: 'Flessione articolare ridotta del posteriore colpito',
        front_leg_angle_asymmetry: "Flessione articolare ridotta dell'anteriore colpito",
      },
    },
  },
} satisfies Dictionary;
