import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Mer informasjon',
    passes: {
      passLabel: 'Passering {number}',
      frames: 'Bilder {start}–{end}',
    },
    headBobbing: {
      title: 'Analyse av framparten',
      relativeToWithers: '(I forhold til manken)',
      description:
        'Denne kurven følger hodets og framhovenes loddrette bevegelse. Hodenikk kan tyde på halthet i et frambein.',
      info: 'Hver kurve går fra 0 (laveste punkt i denne passeringen) til 100 (høyeste). Hos en frisk hest senkes hodet like mye når hvert frambein settes ned. Løftes hodet mens et frambein står i bakken, skånes kanskje det beinet. Stolpene over kurven viser når hvert bein er i bakken (støttefase) og i lufta (svevefase).',
      head: 'Hode',
      leftFront: 'Venstre framhov',
      rightFront: 'Høyre framhov',
    },
    croupBobbing: {
      title: 'Analyse av bakparten',
      relativeToCroup: '(I forhold til krysset)',
      description:
        'Denne kurven følger kryssets (bekkenets) og bakhovenes loddrette bevegelse. Asymmetri i bekkenet kan tyde på halthet i et bakbein.',
      info: 'Hver kurve går fra 0 (laveste punkt i denne passeringen) til 100 (høyeste). Hos en frisk hest beveger bekkenet seg likt over begge bakbeina. Løftes bekkenet mens et bakbein står i bakken (hofteløft), skånes kanskje det beinet. Stolpene over kurven viser når hvert bein er i bakken (støttefase) og i lufta (svevefase).',
      croup: 'Kryss (bekken)',
      leftHind: 'Venstre bakhov',
      rightHind: 'Høyre bakhov',
    },
    asymmetry: {
      leftFront: 'Venstre fram',
      rightFront: 'Høyre fram',
      leftHind: 'Venstre bak',
      rightHind: 'Høyre bak',
      types: {
        head_wither_angle_asymmetry: 'Asymmetri i hode-manke-vinkelen',
        head_bobbing_asymmetry: 'Asymmetri i hodenikk',
        pelvic_asymmetry: 'Asymmetri i bekkenbevegelsen',
        stride_asymmetry: 'Asymmetri i stegvarighet',
        stride_length_asymmetry: 'Asymmetri i steglengde',
        height_asymmetry: 'Asymmetri i steghøyde',
        stance_duration_asymmetry: 'Asymmetri i støttetid',
        rear_leg_angle_asymmetry: 'Asymmetri i bakbeinsvinkler',
        front_leg_angle_asymmetry: 'Asymmetri i frambeinsvinkler',
      },
      descriptions: {
        head_wither_angle_asymmetry: 'Hodet løftes mer i det berørte beinets støttefase, kompenserende nikk',
        head_bobbing_asymmetry: 'Hodet står høyere i det berørte beinets støttefase',
        pelvic_asymmetry: 'Hoften løftes i det berørte beinets støttefase, kompensasjon i bekkenet',
        stride_asymmetry: 'Steget varer kortere på den berørte siden',
        stride_length_asymmetry: 'Steget er kortere på den berørte siden',
        height_asymmetry: 'Steget er lavere på den berørte siden, mindre bøyning',
        stance_duration_asymmetry: 'Støttetiden er kortere på den berørte siden, beinet avlastes',
        rear_leg_angle_asymmetry: 'Mindre leddbøyning i det berørte bakbeinet',
        front_leg_angle_asymmetry: 'Mindre leddbøyning i det berørte frambeinet',
      },
    },
  },
} satisfies Dictionary;
