import type { Dictionary } from '../../dictionary';

export default {
  qualityFactors: {
    fpsRecord60: 'De video heeft {fps} fps. Film met 60 fps voor de beste resultaten',
    fpsTooLow: 'De video heeft maar {fps} fps. Snelle beenbewegingen kunnen gemist worden',
    handheldCamera: 'Camera uit de hand gevonden. Gebruik een statief voor de beste nauwkeurigheid',
    cameraUnknown: 'De stabiliteit van de camera kon niet worden bepaald',
    videoShort: 'De video is kort ({seconds} s). Een langere opname geeft betrouwbaardere resultaten',
    videoVeryShort:
      'De video is erg kort ({seconds} s). Film minstens 10 seconden voor betrouwbare resultaten',
    partsHardToSee: 'Sommige delen van het paard zijn slecht te zien. Zorg voor goed licht en volledig zicht',
    horsePartiallyHidden:
      'Het paard is deels verborgen of slecht belicht. Zorg dat het hele paard duidelijk zichtbaar is',
    backgroundBlend:
      'Het paard gaat van {start} tot {end} op in de achtergrond en was daar moeilijk te volgen. Film voor een achtergrond die afsteekt tegen het paard',
    legsHardToTrack: 'De benen zijn moeilijk te volgen. Zorg dat het hele paard zichtbaar en goed belicht is',
    backHardToTrack: 'De rug is moeilijk te volgen. Zorg dat het hele paard zichtbaar en goed belicht is',
    fewSteps: 'Weinig passen gevonden. Een langere video zou de nauwkeurigheid verbeteren',
    veryFewSteps: 'Zeer weinig passen gevonden. Film een langere video voor betrouwbare resultaten',
    noSteps: 'Er konden geen passen worden gevonden. Probeer een andere video',
    stepParity:
      'De linker- en rechterbenen tonen een verschillend aantal passen. Zorg dat het paard recht loopt',
    gaitUncertain: 'De gang lijkt {gait} te zijn, maar de herkenning is onzeker',
    gaitUnrecognized: 'De gang kon niet worden herkend. Zorg dat het paard duidelijk stapt of draaft',
    limitedAngles: 'Beperkte gegevens over beenhoeken. Zorg dat alle benen goed zichtbaar zijn',
    notEnoughAngles: 'Te weinig gegevens over beenhoeken. Controleer of het paard helemaal zichtbaar is',
    lowFrameRate: 'Een lage beeldsnelheid ({fps} fps) vermindert de nauwkeurigheid. Film met 60 fps',
    frameRate60Recommended:
      'De beeldsnelheid is {fps} fps. 60 fps wordt aanbevolen voor de beste nauwkeurigheid',
    movingCamera: 'Een bewegende camera kan de nauwkeurigheid verminderen. Gebruik waar mogelijk een statief',
    phaseMinorIrregularities: 'Kleine onregelmatigheden bij het herkennen van de gangfasen',
    phaseSomeUnreliable: 'Sommige gangfasen konden niet betrouwbaar worden herkend',
    phaseUnreliable:
      'De herkenning van de gangfasen is onbetrouwbaar. Probeer een video waarop de benen beter te zien zijn',
    trackingUnreliable:
      'Het volgen van de gang is onbetrouwbaar. Zorg dat het paard in een gelijkmatig tempo beweegt',
    transitionsNoisy:
      'Sommige gangwisselingen zijn onrustig. Een gelijkmatiger tempo zou de resultaten verbeteren',
    transitionsMinorNoise: 'Lichte onrust bij het herkennen van gangwisselingen',
    rhythmVeryIrregular:
      'Het ritme van de gang is zeer onregelmatig. Zorg dat het paard in een constant tempo beweegt',
    rhythmSomewhatIrregular: 'Het ritme van de gang is wat onregelmatig',
    timingUnusual: 'De timing van de gang ziet er ongewoon uit. Zorg voor een natuurlijk, gelijkmatig tempo',
    legsUnevenTracking:
      'Sommige benen zijn moeilijker te volgen dan andere. Zorg dat alle benen zichtbaar zijn',
    legsSlightTrackingDifference: 'Klein verschil in het volgen van de benen',
    legPointsLostRepeatedly:
      'De beenpunten gaan steeds verloren terwijl het paard in beeld is. Zorg dat de benen goed belicht zijn en afsteken tegen de grond',
    legPointsSometimesLost: 'De beenpunten gaan soms verloren terwijl het paard in beeld is',
    legTrackingUnstable: 'Het volgen van de benen is onstabiel, dus de beenmetingen zijn minder betrouwbaar',
  },
} satisfies Dictionary;
