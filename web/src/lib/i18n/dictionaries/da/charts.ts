import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Mere information',
    passes: {
      passLabel: 'Passage {number}',
      frames: 'Billeder {start}–{end}',
    },
    headBobbing: {
      title: 'Analyse af forparten',
      relativeToWithers: '(I forhold til manken)',
      description:
        'Denne kurve følger hovedets og forhovenes lodrette bevægelse. Hovednik kan tyde på halthed i et forben.',
      info: 'Hver kurve går fra 0 (laveste punkt i denne passage) til 100 (højeste). Hos en sund hest sænkes hovedet lige meget, når hvert forben sættes ned. Løftes hovedet, mens et forben er i jorden, skånes det ben måske. Bjælkerne over kurven viser, hvornår hvert ben er i jorden (støttefase) og i luften (svævefase).',
      head: 'Hoved',
      leftFront: 'Venstre forhov',
      rightFront: 'Højre forhov',
    },
    croupBobbing: {
      title: 'Analyse af bagparten',
      relativeToCroup: '(I forhold til krydset)',
      description:
        'Denne kurve følger krydsets (bækkenets) og baghovenes lodrette bevægelse. Asymmetri i bækkenet kan tyde på halthed i et bagben.',
      info: 'Hver kurve går fra 0 (laveste punkt i denne passage) til 100 (højeste). Hos en sund hest bevæger bækkenet sig ens over begge bagben. Løftes bækkenet, mens et bagben er i jorden (hofteløft), skånes det ben måske. Bjælkerne over kurven viser, hvornår hvert ben er i jorden (støttefase) og i luften (svævefase).',
      croup: 'Kryds (bækken)',
      leftHind: 'Venstre baghov',
      rightHind: 'Højre baghov',
    },
    asymmetry: {
      leftFront: 'Venstre for',
      rightFront: 'Højre for',
      leftHind: 'Venstre bag',
      rightHind: 'Højre bag',
      types: {
        head_wither_angle_asymmetry: 'Asymmetri i hoved-manke-vinklen',
        head_bobbing_asymmetry: 'Asymmetri i hovednik',
        pelvic_asymmetry: 'Asymmetri i bækkenbevægelsen',
        stride_asymmetry: 'Asymmetri i skridtets varighed',
        stride_length_asymmetry: 'Asymmetri i skridtlængden',
        height_asymmetry: 'Asymmetri i trinhøjden',
        stance_duration_asymmetry: 'Asymmetri i støttetiden',
        rear_leg_angle_asymmetry: 'Asymmetri i bagbenets vinkler',
        front_leg_angle_asymmetry: 'Asymmetri i forbenets vinkler',
      },
      descriptions: {
        head_wither_angle_asymmetry: 'Hovedet løftes mere i det ramte bens støttefase, kompenserende nik',
        head_bobbing_asymmetry: 'Hovedet står højere i det ramte bens støttefase',
        pelvic_asymmetry: 'Hoften løftes i det ramte bens støttefase, kompensation i bækkenet',
        stride_asymmetry: 'Skridtet varer kortere på den ramte side',
        stride_length_asymmetry: 'Skridtet er kortere på den ramte side',
        height_asymmetry: 'Trinnet er lavere på den ramte side, mindre bøjning',
        stance_duration_asymmetry: 'Støttetiden er kortere på den ramte side, benet aflastes',
        rear_leg_angle_asymmetry: 'Mindre ledbøjning i det ramte bagben',
        front_leg_angle_asymmetry: 'Mindre ledbøjning i det ramte forben',
      },
    },
  },
} satisfies Dictionary;
