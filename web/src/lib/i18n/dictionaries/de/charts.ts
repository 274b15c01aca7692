import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Weitere Informationen',
    passes: {
      passLabel: 'Durchgang {number}',
      frames: 'Bilder {start}–{end}',
    },
    headBobbing: {
      title: 'Bewegungsanalyse vorne',
      relativeToWithers: '(Relativ zum Widerrist)',
      description:
        'Dieses Liniendiagramm zeigt die Auf- und Abbewegung von Kopf und Vorderhufen. Ein Kopfnicken kann auf eine Lahmheit vorne hinweisen.',
      info: 'Jede Linie reicht von 0 (tiefster Punkt in diesem Durchgang) bis 100 (höchster). Bei einem gesunden Pferd senkt sich der Kopf beim Auffußen beider Vorderbeine gleich weit. Hebt sich der Kopf, während ein Vorderbein am Boden ist, wird dieses Bein womöglich geschont. Die Balken über dem Diagramm zeigen, wann jedes Bein am Boden (Stütze) und in der Luft (Hang) ist.',
      head: 'Kopf',
      leftFront: 'Linker Vorderhuf',
      rightFront: 'Rechter Vorderhuf',
    },
    croupBobbing: {
      title: 'Bewegungsanalyse hinten',
      relativeToCroup: '(Relativ zur Kruppe)',
      description:
        'Dieses Liniendiagramm zeigt die Auf- und Abbewegung von Kruppe (Becken) und Hinterhufen. Eine Beckenasymmetrie kann auf eine Lahmheit hinten hinweisen.',
      info: 'Jede Linie reicht von 0 (tiefster Punkt in diesem Durchgang) bis 100 (höchster). Bei einem gesunden Pferd bewegt sich das Becken über beiden Hinterbeinen gleich. Hebt sich das Becken, während ein Hinterbein am Boden ist (Hüftanheben), wird dieses Bein womöglich geschont. Die Balken über dem Diagramm zeigen, wann jedes Bein am Boden (Stütze) und in der Luft (Hang) ist.',
      croup: 'Kruppe (Becken)',
      leftHind: 'Linker Hinterhuf',
      rightHind: 'Rechter Hinterhuf',
    },
    asymmetry: {
      leftFront: 'Vorne links',
      rightFront: 'Vorne rechts',
      leftHind: 'Hinten links',
      rightHind: 'Hinten rechts',
      types: {
        head_wither_angle_asymmetry: 'Asymmetrie des Kopf-Widerrist-Winkels',
        head_bobbing_asymmetry: 'Asymmetrie des Kopfnickens',
        pelvic_asymmetry: 'Asymmetrie der Beckenbewegung',
        stride_asymmetry: 'Asymmetrie der Schrittdauer',
        stride_length_asymmetry: 'Asymmetrie der Schrittlänge',
        height_asymmetry: 'Asymmetrie der Schritthöhe',
        stance_duration_asymmetry: 'Asymmetrie der Stützdauer',
        rear_leg_angle_asymmetry: 'Asymmetrie der Hinterbeinwinkel',
        front_leg_angle_asymmetry: 'Asymmetrie der Vorderbeinwinkel',
      },
      descriptions: {
        head_wither_angle_asymmetry:
          'Der Kopf hebt sich in der Stützphase des betroffenen Beins stärker, ausgleichendes Nicken',
        head_bobbing_asymmetry: 'Der Kopf steht in der Stützphase des betroffenen Beins höher',
        pelvic_asymmetry: 'Hüftanheben in der Stützphase des betroffenen Beins, Ausgleich über das Becken',
        stride_asymmetry: 'Die Schrittdauer ist auf der betroffenen Seite kürzer',
        stride_length_asymmetry: 'Die Schrittlänge ist auf der betroffenen Seite kürzer',
        height_asymmetry: 'Die Schritthöhe ist auf der betroffenen Seite geringer, weniger Beugung',
        stance_duration_asymmetry:
          'Die Stützzeit ist auf der betroffenen Seite kürzer, das Bein wird entlastet',
        rear_leg_angle_asymmetry: 'Geringere Gelenkbeugung am betroffenen Hinterbein',
        front_leg_angle_asymmetry: 'Geringere Gelenkbeugung am betroffenen Vorderbein',
      },
    },
  },
} satisfies Dictionary;
