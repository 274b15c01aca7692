import type { Dictionary } from '../../dictionary';

export default {
  qualityFactors: {
    fpsRecord60: 'Das Video hat {fps} fps. Nimm für beste Ergebnisse mit 60 fps auf',
    fpsTooLow: 'Das Video hat nur {fps} fps. Schnelle Beinbewegungen können verloren gehen',
    handheldCamera: 'Kamera aus der Hand erkannt. Nutze für beste Genauigkeit ein Stativ',
    cameraUnknown: 'Die Stabilität der Kamera ließ sich nicht bestimmen',
    videoShort: 'Das Video ist kurz ({seconds} s). Eine längere Aufnahme liefert zuverlässigere Ergebnisse',
    videoVeryShort:
      'Das Video ist sehr kurz ({seconds} s). Nimm für zuverlässige Ergebnisse mindestens 10 Sekunden auf',
    partsHardToSee:
      'Einige Teile des Pferdes sind schwer zu erkennen. Sorge für gutes Licht und volle Sichtbarkeit',
    horsePartiallyHidden:
      'Das Pferd ist teilweise verdeckt oder schlecht beleuchtet. Das ganze Pferd sollte klar sichtbar sein',
    backgroundBlend:
      'Das Pferd verschmilzt von {start} bis {end} mit dem Hintergrund und war dort schwer zu verfolgen. Filme vor einem Hintergrund, der sich vom Pferd abhebt',
    legsHardToTrack:
      'Die Beine sind schwer zu verfolgen. Das ganze Pferd sollte sichtbar und gut beleuchtet sein',
    backHardToTrack:
      'Der Rücken ist schwer zu verfolgen. Das ganze Pferd sollte sichtbar und gut beleuchtet sein',
    fewSteps: 'Wenige Schritte erkannt. Ein längeres Video würde die Genauigkeit verbessern',
    veryFewSteps: 'Sehr wenige Schritte erkannt. Nimm für zuverlässige Ergebnisse ein längeres Video auf',
    noSteps: 'Es konnten keine Schritte erkannt werden. Bitte versuche es mit einem anderen Video',
    stepParity:
      'Linke und rechte Beine zeigen unterschiedlich viele Schritte. Das Pferd sollte geradeaus gehen',
    gaitUncertain: 'Die Gangart scheint {gait} zu sein, die Erkennung ist aber unsicher',
    gaitUnrecognized: 'Die Gangart wurde nicht erkannt. Das Pferd sollte deutlich im Schritt oder Trab gehen',
    limitedAngles: 'Wenige Beinwinkeldaten. Alle Beine sollten gut sichtbar sein',
    notEnoughAngles: 'Nicht genug Beinwinkeldaten. Prüfe, ob das Pferd ganz zu sehen ist',
    lowFrameRate: 'Eine niedrige Bildrate ({fps} fps) verringert die Genauigkeit. Nimm mit 60 fps auf',
    frameRate60Recommended: 'Die Bildrate ist {fps} fps. Für beste Genauigkeit werden 60 fps empfohlen',
    movingCamera: 'Eine bewegte Kamera kann die Genauigkeit verringern. Nutze wenn möglich ein Stativ',
    phaseMinorIrregularities: 'Kleine Unregelmäßigkeiten bei der Erkennung der Gangphasen',
    phaseSomeUnreliable: 'Einige Gangphasen konnten nicht zuverlässig erkannt werden',
    phaseUnreliable:
      'Die Erkennung der Gangphasen ist unzuverlässig. Versuche ein Video, auf dem die Beine besser zu sehen sind',
    trackingUnreliable:
      'Die Verfolgung der Gangart ist unzuverlässig. Das Pferd sollte sich in gleichmäßigem Tempo bewegen',
    transitionsNoisy:
      'Einige Gangartwechsel sind unruhig. Ein gleichmäßigeres Tempo würde die Ergebnisse verbessern',
    transitionsMinorNoise: 'Leichte Unruhe bei der Erkennung der Gangartwechsel',
    rhythmVeryIrregular:
      'Der Takt ist sehr unregelmäßig. Das Pferd sollte sich in gleichbleibendem Tempo bewegen',
    rhythmSomewhatIrregular: 'Der Takt ist etwas unregelmäßig',
    timingUnusual:
      'Das Timing der Gangart wirkt ungewöhnlich. Achte auf ein natürliches, gleichmäßiges Tempo',
    legsUnevenTracking:
      'Einige Beine sind schwerer zu verfolgen als andere. Alle Beine sollten sichtbar sein',
    legsSlightTrackingDifference: 'Leichter Unterschied bei der Verfolgung der Beine',
    legPointsLostRepeatedly:
      'Die Beinpunkte gehen immer wieder verloren, obwohl das Pferd im Bild ist. Die Beine sollten gut beleuchtet sein und sich vom Boden abheben',
    legPointsSometimesLost: 'Die Beinpunkte gehen manchmal verloren, obwohl das Pferd im Bild ist',
    legTrackingUnstable:
      'Die Verfolgung der Beine ist instabil, daher sind die Beinmessungen weniger zuverlässig',
  },
} satisfies Dictionary;
