import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Mer information',
    passes: {
      passLabel: 'Passage {number}',
      frames: 'Bilder {start}–{end}',
    },
    headBobbing: {
      title: 'Analys av framdelen',
      relativeToWithers: '(I förhållande till manken)',
      description:
        'Det här diagrammet följer huvudets och framhovarnas lodräta rörelse. Huvudnickning kan tyda på hälta i ett framben.',
      info: 'Varje kurva går från 0 (lägsta punkten i den här passagen) till 100 (högsta). Hos en frisk häst sänks huvudet lika mycket när varje framben sätts i marken. Lyfts huvudet medan ett framben står i marken kan det benet avlastas. Staplarna ovanför diagrammet visar när varje ben är i marken (stödfas) och i luften (svävfas).',
      head: 'Huvud',
      leftFront: 'Vänster framhov',
      rightFront: 'Höger framhov',
    },
    croupBobbing: {
      title: 'Analys av bakdelen',
      relativeToCroup: '(I förhållande till korset)',
      description:
        'Det här diagrammet följer korsets (bäckenets) och bakhovarnas lodräta rörelse. Asymmetri i bäckenet kan tyda på hälta i ett bakben.',
      info: 'Varje kurva går från 0 (lägsta punkten i den här passagen) till 100 (högsta). Hos en frisk häst rör sig bäckenet likadant över båda bakbenen. Lyfts bäckenet medan ett bakben står i marken (höftlyft) kan det benet avlastas. Staplarna ovanför diagrammet visar när varje ben är i marken (stödfas) och i luften (svävfas).',
      croup: 'Kors (bäcken)',
      leftHind: 'Vänster bakhov',
      rightHind: 'Höger bakhov',
    },
    asymmetry: {
      leftFront: 'Vänster fram',
      rightFront: 'Höger fram',
      leftHind: 'Vänster bak',
      rightHind: 'Höger bak',
      types: {
        head_wither_angle_asymmetry: 'Asymmetri i huvud-mankvinkeln',
        head_bobbing_asymmetry: 'Asymmetri i huvudnickning',
        pelvic_asymmetry: 'Asymmetri i bäckenrörelsen',
        stride_asymmetry: 'Asymmetri i stegets varaktighet',
        stride_length_asymmetry: 'Asymmetri i steglängden',
        height_asymmetry: 'Asymmetri i steghöjden',
        stance_duration_asymmetry: 'Asymmetri i stödtiden',
        rear_leg_angle_asymmetry: 'Asymmetri i bakbenens vinklar',
        front_leg_angle_asymmetry: 'Asymmetri i frambenens vinklar',
      },
      descriptions: {
        head_wither_angle_asymmetry:
          'Huvudet lyfts mer under det drabbade benets stödfas, kompenserande nick',
        head_bobbing_asymmetry: 'Huvudet står högre under det drabbade benets stödfas',
        pelvic_asymmetry: 'Höften lyfts under det drabbade benets stödfas, kompensation i bäckenet',
        stride_asymmetry: 'Steget varar kortare på den drabbade sidan',
        stride_length_asymmetry: 'Steget är kortare på den drabbade sidan',
        height_asymmetry: 'Steget är lägre på den drabbade sidan, mindre böjning',
        stance_duration_asymmetry: 'Stödtiden är kortare på den drabbade sidan, benet avlastas',
        rear_leg_angle_asymmetry: 'Mindre ledböjning i det drabbade bakbenet',
        front_leg_angle_asymmetry: 'Mindre ledböjning i det drabbade frambenet',
      },
    },
  },
} satisfies Dictionary;
