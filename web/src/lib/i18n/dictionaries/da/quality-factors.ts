import type { Dictionary } from '../../dictionary';

export default {
  qualityFactors: {
    fpsRecord60: 'Videoen har {fps} fps. Optag med 60 fps for de bedste resultater',
    fpsTooLow: 'Videoen har kun {fps} fps. Hurtige benbevægelser kan gå tabt',
    handheldCamera: 'Håndholdt kamera fundet. Brug et stativ for den bedste nøjagtighed',
    cameraUnknown: 'Kameraets stabilitet kunne ikke bestemmes',
    videoShort: 'Videoen er kort ({seconds} s). En længere optagelse giver mere pålidelige resultater',
    videoVeryShort: 'Videoen er meget kort ({seconds} s). Optag mindst 10 sekunder for pålidelige resultater',
    partsHardToSee: 'Nogle dele af hesten er svære at se. Sørg for godt lys og fuld synlighed',
    horsePartiallyHidden:
      'Hesten er delvist skjult eller dårligt belyst. Sørg for, at hele hesten ses tydeligt',
    backgroundBlend:
      'Hesten går i ét med baggrunden fra {start} til {end}, hvor den var svær at følge. Film foran en baggrund, der står i kontrast til hesten',
    legsHardToTrack: 'Benene er svære at følge. Sørg for, at hele hesten er synlig og godt belyst',
    backHardToTrack: 'Ryggen er svær at følge. Sørg for, at hele hesten er synlig og godt belyst',
    fewSteps: 'Få skridt fundet. En længere video ville forbedre nøjagtigheden',
    veryFewSteps: 'Meget få skridt fundet. Optag en længere video for pålidelige resultater',
    noSteps: 'Der kunne ikke findes nogen skridt. Prøv en anden video',
    stepParity: 'Venstre og højre ben viser forskelligt antal skridt. Sørg for, at hesten går lige',
    gaitUncertain: 'Gangarten ser ud til at være {gait}, men genkendelsen er usikker',
    gaitUnrecognized: 'Gangarten kunne ikke genkendes. Sørg for, at hesten tydeligt går i skridt eller trav',
    limitedAngles: 'Begrænsede data om benvinkler. Sørg for, at alle ben ses tydeligt',
    notEnoughAngles: 'For få data om benvinkler. Tjek, at hele hesten er synlig',
    lowFrameRate: 'Lav billedfrekvens ({fps} fps) mindsker nøjagtigheden. Optag med 60 fps',
    frameRate60Recommended: 'Billedfrekvensen er {fps} fps. 60 fps anbefales for den bedste nøjagtighed',
    movingCamera: 'Et kamera i bevægelse kan mindske nøjagtigheden. Brug et stativ, når det er muligt',
    phaseMinorIrregularities: 'Små uregelmæssigheder i genkendelsen af gangartens faser',
    phaseSomeUnreliable: 'Nogle af gangartens faser kunne ikke genkendes pålideligt',
    phaseUnreliable: 'Genkendelsen af gangartens faser er upålidelig. Prøv en video, hvor benene ses bedre',
    trackingUnreliable:
      'Sporingen af gangarten er upålidelig. Sørg for, at hesten bevæger sig i et jævnt tempo',
    transitionsNoisy: 'Nogle gangartsskift er urolige. Et jævnere tempo ville forbedre resultaterne',
    transitionsMinorNoise: 'Lidt uro i genkendelsen af gangartsskift',
    rhythmVeryIrregular:
      'Gangartens rytme er meget uregelmæssig. Sørg for, at hesten bevæger sig i et jævnt tempo',
    rhythmSomewhatIrregular: 'Gangartens rytme er noget uregelmæssig',
    timingUnusual: 'Gangartens timing ser usædvanlig ud. Sørg for et naturligt, jævnt tempo',
    legsUnevenTracking: 'Nogle ben er sværere at følge end andre. Sørg for, at alle ben er synlige',
    legsSlightTrackingDifference: 'Lille forskel i sporingen af benene',
    legPointsLostRepeatedly:
      'Benpunkterne går gentagne gange tabt, mens hesten er i billedet. Sørg for, at benene er godt belyst og skiller sig ud fra jorden',
    legPointsSometimesLost: 'Benpunkterne går nogle gange tabt, mens hesten er i billedet',
    legTrackingUnstable: 'Sporingen af benene er ustabil, så benmålingerne er mindre pålidelige',
  },
} satisfies Dictionary;
