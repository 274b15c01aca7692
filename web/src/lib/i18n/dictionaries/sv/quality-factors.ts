import type { Dictionary } from '../../dictionary';

export default {
  qualityFactors: {
    fpsRecord60: 'Videon har {fps} fps. Filma i 60 fps för bästa resultat',
    fpsTooLow: 'Videon har bara {fps} fps. Snabba benrörelser kan missas',
    handheldCamera: 'Handhållen kamera upptäckt. Använd ett stativ för bästa noggrannhet',
    cameraUnknown: 'Kamerans stabilitet kunde inte avgöras',
    videoShort: 'Videon är kort ({seconds} s). En längre inspelning ger mer tillförlitliga resultat',
    videoVeryShort:
      'Videon är mycket kort ({seconds} s). Filma minst 10 sekunder för tillförlitliga resultat',
    partsHardToSee: 'Vissa delar av hästen syns dåligt. Se till att ljuset är bra och att allt syns',
    horsePartiallyHidden: 'Hästen är delvis dold eller dåligt belyst. Se till att hela hästen syns tydligt',
    backgroundBlend:
      'Hästen smälter in i bakgrunden från {start} till {end}, där den var svår att följa. Filma framför en bakgrund som kontrasterar mot hästen',
    legsHardToTrack: 'Benen är svåra att följa. Se till att hela hästen syns och är väl belyst',
    backHardToTrack: 'Ryggen är svår att följa. Se till att hela hästen syns och är väl belyst',
    fewSteps: 'Få steg hittades. En längre video skulle förbättra noggrannheten',
    veryFewSteps: 'Mycket få steg hittades. Filma en längre video för tillförlitliga resultat',
    noSteps: 'Inga steg kunde hittas. Prova med en annan video',
    stepParity: 'Vänster och höger ben visar olika antal steg. Se till att hästen går rakt',
    gaitUncertain: 'Gångarten verkar vara {gait}, men igenkänningen är osäker',
    gaitUnrecognized: 'Gångarten kunde inte kännas igen. Se till att hästen tydligt skrittar eller travar',
    limitedAngles: 'Begränsade data om benvinklar. Se till att alla ben syns tydligt',
    notEnoughAngles: 'För lite data om benvinklar. Kontrollera att hela hästen syns',
    lowFrameRate: 'Låg bildfrekvens ({fps} fps) minskar noggrannheten. Filma i 60 fps',
    frameRate60Recommended: 'Bildfrekvensen är {fps} fps. 60 fps rekommenderas för bästa noggrannhet',
    movingCamera: 'En kamera i rörelse kan minska noggrannheten. Använd ett stativ när det går',
    phaseMinorIrregularities: 'Små oregelbundenheter i igenkänningen av gångartens faser',
    phaseSomeUnreliable: 'Vissa faser av gångarten kunde inte kännas igen på ett tillförlitligt sätt',
    phaseUnreliable:
      'Igenkänningen av gångartens faser är otillförlitlig. Prova en video där benen syns bättre',
    trackingUnreliable: 'Följningen av gångarten är otillförlitlig. Se till att hästen rör sig i jämn takt',
    transitionsNoisy: 'Vissa gångartsbyten är ostadiga. En jämnare takt skulle förbättra resultaten',
    transitionsMinorNoise: 'Lite störningar i igenkänningen av gångartsbyten',
    rhythmVeryIrregular: 'Gångartens rytm är mycket oregelbunden. Se till att hästen rör sig i jämn takt',
    rhythmSomewhatIrregular: 'Gångartens rytm är något oregelbunden',
    timingUnusual: 'Gångartens timing ser ovanlig ut. Sträva efter en naturlig, jämn takt',
    legsUnevenTracking: 'Vissa ben är svårare att följa än andra. Se till att alla ben syns',
    legsSlightTrackingDifference: 'Liten skillnad i följningen mellan benen',
    legPointsLostRepeatedly:
      'Benpunkterna tappas upprepade gånger medan hästen är i bild. Se till att benen är väl belysta och syns mot marken',
    legPointsSometimesLost: 'Benpunkterna tappas ibland medan hästen är i bild',
    legTrackingUnstable: 'Följningen av benen är instabil, så benmätningarna är mindre tillförlitliga',
  },
} satisfies Dictionary;
