import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Más información',
    passes: {
      passLabel: 'Pasada {number}',
      frames: 'Fotogramas {start}–{end}',
    },
    headBobbing: {
      title: 'Análisis del cabeceo delantero',
      relativeToWithers: '(Respecto a la cruz)',
      description:
        'Este gráfico sigue el movimiento vertical de la cabeza y los cascos delanteros. El cabeceo puede indicar una posible cojera de una extremidad anterior.',
      info: 'Cada línea va de 0 (punto más bajo de esta pasada) a 100 (el más alto). En un caballo sano la cabeza baja lo mismo en el apoyo de cada mano. Si la cabeza sube mientras una mano está en el suelo, puede que esa extremidad se esté protegiendo. Las barras sobre el gráfico muestran cuándo cada extremidad está en el suelo (apoyo) y en el aire (vuelo).',
      head: 'Cabeza',
      leftFront: 'Casco delantero izquierdo',
      rightFront: 'Casco delantero derecho',
    },
    croupBobbing: {
      title: 'Análisis del movimiento trasero',
      relativeToCroup: '(Respecto a la grupa)',
      description:
        'Este gráfico sigue el movimiento vertical de la grupa (pelvis) y los cascos traseros. Una asimetría pélvica puede indicar una posible cojera de una extremidad posterior.',
      info: 'Cada línea va de 0 (punto más bajo de esta pasada) a 100 (el más alto). En un caballo sano la pelvis se mueve igual sobre ambos pies. Si la pelvis sube mientras un pie está en el suelo, puede que esa extremidad se esté protegiendo. Las barras sobre el gráfico muestran cuándo cada extremidad está en el suelo (apoyo) y en el aire (vuelo).',
      croup: 'Grupa (pelvis)',
      leftHind: 'Casco trasero izquierdo',
      rightHind: 'Casco trasero derecho',
    },
    asymmetry: {
      leftFront: 'Delantera izquierda',
      rightFront: 'Delantera derecha',
      leftHind: 'Trasera izquierda',
      rightHind: 'Trasera derecha',
      types: {
        head_wither_angle_asymmetry: 'Asimetría del ángulo cabeza-cruz',
        head_bobbing_asymmetry: 'Asimetría del cabeceo',
        pelvic_asymmetry: 'Asimetría del movimiento pélvico',
        stride_asymmetry: 'Asimetría de la duración del tranco',
        stride_length_asymmetry: 'Asimetría de la longitud del tranco',
        height_asymmetry: 'Asimetría de la altura del paso',
        stance_duration_asymmetry: 'Asimetría de la duración del apoyo',
        rear_leg_angle_asymmetry: 'Asimetría de los ángulos traseros',
        front_leg_angle_asymmetry: 'Asimetría de los ángulos delanteros',
      },
      descriptions: {
        head_wither_angle_asymmetry:
          'La cabeza sube más durante el apoyo de la extremidad afectada, cabeceo compensatorio',
        head_bobbing_asymmetry: 'La cabeza está más alta durante el apoyo de la extremidad afectada',
        pelvic_asymmetry: 'La cadera sube durante el apoyo de la extremidad afectada, compensación pélvica',
        stride_asymmetry: 'El tranco dura menos en el lado afectado',
        stride_length_asymmetry: 'El tranco es más corto en el lado afectado',
        height_asymmetry: 'El paso es más bajo en el lado afectado, menor flexión',
        stance_duration_asymmetry: 'El apoyo es más corto en el lado afectado, descarga de peso',
        rear_leg_angle_asymmetry: 'Menor flexión articular en la extremidad posterior afectada',
        front_leg_angle_asymmetry: 'Menor flexión articular en la extremidad anterior afectada',
      },
    },
  },
} satisfies Dictionary;
