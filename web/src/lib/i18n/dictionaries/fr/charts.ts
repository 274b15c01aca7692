import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: "Plus d'informations",
    passes: {
      passLabel: 'Passage {number}',
      frames: 'Images {start}–{end}',
    },
    headBobbing: {
      title: 'Analyse du hochement avant',
      relativeToWithers: '(Par rapport au garrot)',
      description:
        "Ce graphique suit le mouvement vertical de la tête et des pieds antérieurs. Un hochement de tête peut signaler une boiterie d'un antérieur.",
      info: "Chaque courbe va de 0 (point le plus bas de ce passage) à 100 (le plus haut). Chez un cheval sain, la tête s'abaisse autant à l'appui de chaque antérieur. Si la tête remonte pendant l'appui d'un antérieur, ce membre est peut-être ménagé. Les barres au-dessus du graphique indiquent quand chaque membre est au sol (appui) et en l'air (soutien).",
      head: 'Tête',
      leftFront: 'Pied antérieur gauche',
      rightFront: 'Pied antérieur droit',
    },
    croupBobbing: {
      title: 'Analyse du mouvement arrière',
      relativeToCroup: '(Par rapport à la croupe)',
      description:
        "Ce graphique suit le mouvement vertical de la croupe (bassin) et des pieds postérieurs. Une asymétrie du bassin peut signaler une boiterie d'un postérieur.",
      info: "Chaque courbe va de 0 (point le plus bas de ce passage) à 100 (le plus haut). Chez un cheval sain, le bassin bouge de la même façon au-dessus des deux postérieurs. Si le bassin remonte pendant l'appui d'un postérieur, ce membre est peut-être ménagé. Les barres au-dessus du graphique indiquent quand chaque membre est au sol (appui) et en l'air (soutien).",
      croup: 'Croupe (bassin)',
      leftHind: 'Pied postérieur gauche',
      rightHind: 'Pied postérieur droit',
    },
    asymmetry: {
      leftFront: 'Antérieur gauche',
      rightFront: 'Antérieur droit',
      leftHind: 'Postérieur gauche',
      rightHind: 'Postérieur droit',
      types: {
        head_wither_angle_asymmetry: "Asymétrie de l'angle tête-garrot",
        head_bobbing_asymmetry: 'Asymétrie du hochement de tête',
        pelvic_asymmetry: 'Asymétrie du mouvement du bassin',
        stride_asymmetry: 'Asymétrie de la durée de foulée',
        stride_length_asymmetry: 'Asymétrie de la longueur de foulée',
        height_asymmetry: 'Asymétrie de la hauteur de pas',
        stance_duration_asymmetry: "Asymétrie de la durée d'appui",
        rear_leg_angle_asymmetry: 'Asymétrie des angles postérieurs',
        front_leg_angle_asymmetry: 'Asymétrie des angles antérieurs',
      },
      descriptions: {
        head_wither_angle_asymmetry:
          "La tête se relève davantage pendant l'appui du membre atteint, hochement compensatoire",
        head_bobbing_asymmetry: "La tête est plus haute pendant l'appui du membre atteint",
        pelvic_asymmetry: "Le bassin se soulève pendant l'appui du membre atteint, compensation pelvienne",
        stride_asymmetry: 'La foulée est plus courte en durée du côté atteint',
        stride_length_asymmetry: 'La foulée est plus courte du côté atteint',
        height_asymmetry: 'Le pas est moins haut du côté atteint, flexion réduite',
        stance_duration_asymmetry: "L'appui est plus court du côté atteint, le membre est soulagé",
        rear_leg_angle_asymmetry: 'Flexion articulaire réduite du postérieur atteint',
        front_leg_angle_asymmetry: "Flexion articulaire réduite de l'antérieur atteint",
      },
    },
  },
} satisfies Dictionary;
