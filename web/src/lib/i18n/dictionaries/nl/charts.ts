import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Meer informatie',
    passes: {
      passLabel: 'Doorgang {number}',
      frames: 'Beelden {start}–{end}',
    },
    headBobbing: {
      title: 'Analyse voorhand',
      relativeToWithers: '(Ten opzichte van de schoft)',
      description:
        'Deze lijngrafiek volgt de op- en neergaande beweging van het hoofd en de voorvoeten. Knikken met het hoofd kan wijzen op kreupelheid voor.',
      info: 'Elke lijn loopt van 0 (laagste punt in deze doorgang) tot 100 (hoogste). Bij een gezond paard zakt het hoofd bij het neerzetten van elk voorbeen even ver. Komt het hoofd omhoog terwijl een voorbeen op de grond staat, dan wordt dat been mogelijk ontzien. De balken boven de grafiek tonen wanneer elk been op de grond (steunfase) en in de lucht (zweeffase) is.',
      head: 'Hoofd',
      leftFront: 'Linker voorvoet',
      rightFront: 'Rechter voorvoet',
    },
    croupBobbing: {
      title: 'Analyse achterhand',
      relativeToCroup: '(Ten opzichte van het kruis)',
      description:
        'Deze lijngrafiek volgt de op- en neergaande beweging van het kruis (bekken) en de achtervoeten. Een asymmetrisch bekken kan wijzen op kreupelheid achter.',
      info: 'Elke lijn loopt van 0 (laagste punt in deze doorgang) tot 100 (hoogste). Bij een gezond paard beweegt het bekken boven beide achterbenen gelijk. Komt het bekken omhoog terwijl een achterbeen op de grond staat (heupheffen), dan wordt dat been mogelijk ontzien. De balken boven de grafiek tonen wanneer elk been op de grond (steunfase) en in de lucht (zweeffase) is.',
      croup: 'Kruis (bekken)',
      leftHind: 'Linker achtervoet',
      rightHind: 'Rechter achtervoet',
    },
    asymmetry: {
      leftFront: 'Linksvoor',
      rightFront: 'Rechtsvoor',
      leftHind: 'Linksachter',
      rightHind: 'Rechtsachter',
      types: {
        head_wither_angle_asymmetry: 'Asymmetrie hoofd-schofthoek',
        head_bobbing_asymmetry: 'Asymmetrie hoofdknikken',
        pelvic_asymmetry: 'Asymmetrie bekkenbeweging',
        stride_asymmetry: 'Asymmetrie pasduur',
        stride_length_asymmetry: 'Asymmetrie paslengte',
        height_asymmetry: 'Asymmetrie staphoogte',
        stance_duration_asymmetry: 'Asymmetrie steunduur',
        rear_leg_angle_asymmetry: 'Asymmetrie hoeken achterbenen',
        front_leg_angle_asymmetry: 'Asymmetrie hoeken voorbenen',
      },
      descriptions: {
        head_wither_angle_asymmetry:
          'Het hoofd komt meer omhoog tijdens de steunfase van het aangedane been, compenserend knikken',
        head_bobbing_asymmetry: 'Het hoofd staat hoger tijdens de steunfase van het aangedane been',
        pelvic_asymmetry:
          'De heup komt omhoog tijdens de steunfase van het aangedane been, compensatie via het bekken',
        stride_asymmetry: 'De pas duurt korter aan de aangedane kant',
        stride_length_asymmetry: 'De pas is korter aan de aangedane kant',
        height_asymmetry: 'De stap is lager aan de aangedane kant, minder buiging',
        stance_duration_asymmetry: 'De steuntijd is korter aan de aangedane kant, het been wordt ontlast',
        rear_leg_angle_asymmetry: 'Minder gewrichtsbuiging in het aangedane achterbeen',
        front_leg_angle_asymmetry: 'Minder gewrichtsbuiging in het aangedane voorbeen',
      },
    },
  },
} satisfies Dictionary;
