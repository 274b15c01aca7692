import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Mais informações',
    passes: {
      passLabel: 'Passagem {number}',
      frames: 'Imagens {start}–{end}',
    },
    headBobbing: {
      title: 'Análise do movimento dianteiro',
      relativeToWithers: '(Em relação à cernelha)',
      description:
        'Este gráfico acompanha o movimento vertical da cabeça e dos cascos dianteiros. O aceno de cabeça pode indicar claudicação de um membro anterior.',
      info: 'Cada linha vai de 0 (ponto mais baixo nesta passagem) a 100 (o mais alto). Num cavalo saudável a cabeça desce o mesmo no apoio de cada anterior. Se a cabeça sobe enquanto um anterior está no chão, esse membro pode estar a ser poupado. As barras acima do gráfico mostram quando cada membro está no chão (apoio) e no ar (suspensão).',
      head: 'Cabeça',
      leftFront: 'Casco anterior esquerdo',
      rightFront: 'Casco anterior direito',
    },
    croupBobbing: {
      title: 'Análise do movimento traseiro',
      relativeToCroup: '(Em relação à garupa)',
      description:
        'Este gráfico acompanha o movimento vertical da garupa (pélvis) e dos cascos traseiros. Uma assimetria pélvica pode indicar claudicação de um membro posterior.',
      info: 'Cada linha vai de 0 (ponto mais baixo nesta passagem) a 100 (o mais alto). Num cavalo saudável a pélvis move-se da mesma forma sobre ambos os posteriores. Se a pélvis sobe enquanto um posterior está no chão, esse membro pode estar a ser poupado. As barras acima do gráfico mostram quando cada membro está no chão (apoio) e no ar (suspensão).',
      croup: 'Garupa (pélvis)',
      leftHind: 'Casco posterior esquerdo',
      rightHind: 'Casco posterior direito',
    },
    asymmetry: {
      leftFront: 'Anterior esquerdo',
      rightFront: 'Anterior direito',
      leftHind: 'Posterior esquerdo',
      rightHind: 'Posterior direito',
      types: {
        head_wither_angle_asymmetry: 'Assimetria do ângulo cabeça-cernelha',
        head_bobbing_asymmetry: 'Assimetria do aceno de cabeça',
        pelvic_asymmetry: 'Assimetria do movimento pélvico',
        stride_asymmetry: 'Assimetria da duração da passada',
        stride_length_asymmetry: 'Assimetria do comprimento da passada',
        height_asymmetry: 'Assimetria da altura do passo',
        stance_duration_asymmetry: 'Assimetria da duração do apoio',
        rear_leg_angle_asymmetry: 'Assimetria dos ângulos posteriores',
        front_leg_angle_asymmetry: 'Assimetria dos ângulos anteriores',
      },
      descriptions: {
        head_wither_angle_asymmetry:
          'A cabeça sobe mais durante o apoio do membro afetado, aceno compensatório',
        head_bobbing_asymmetry: 'A cabeça está mais alta durante o apoio do membro afetado',
        pelvic_asymmetry: 'A anca sobe durante o apoio do membro afetado, compensação pélvica',
        stride_asymmetry: 'A passada dura menos no lado afetado',
        stride_length_asymmetry: 'A passada é mais curta no lado afetado',
        height_asymmetry: 'O passo é mais baixo no lado afetado, menor flexão',
        stance_duration_asymmetry: 'O apoio é mais curto no lado afetado, descarga de peso',
        rear_leg_angle_asymmetry: 'Menor flexão articular no posterior afetado',
        front_leg_angle_asymmetry: 'Menor flexão articular no anterior afetado',
      },
    },
  },
} satisfies Dictionary;
