import type { Dictionary } from '../../dictionary';

export default {
  qualityFactors: {
    fpsRecord60: 'Wideo ma {fps} kl./s. Nagrywaj w 60 kl./s, aby uzyskać najlepsze wyniki',
    fpsTooLow: 'Wideo ma tylko {fps} kl./s. Szybkie ruchy nóg mogą zostać pominięte',
    handheldCamera: 'Wykryto kamerę trzymaną w ręku. Użyj statywu, aby uzyskać największą dokładność',
    cameraUnknown: 'Nie udało się określić stabilności kamery',
    videoShort: 'Wideo jest krótkie ({seconds} s). Dłuższe nagranie daje bardziej wiarygodne wyniki',
    videoVeryShort:
      'Wideo jest bardzo krótkie ({seconds} s). Nagraj co najmniej 10 sekund, aby wyniki były wiarygodne',
    partsHardToSee: 'Niektóre części konia są słabo widoczne. Zadbaj o dobre światło i pełną widoczność',
    horsePartiallyHidden:
      'Koń jest częściowo zasłonięty lub słabo oświetlony. Zadbaj, by cały koń był dobrze widoczny',
    backgroundBlend:
      'Koń zlewa się z tłem od {start} do {end}, gdzie trudno było go śledzić. Nagrywaj na tle, które kontrastuje z koniem',
    legsHardToTrack: 'Nogi są trudne do śledzenia. Zadbaj, by cały koń był widoczny i dobrze oświetlony',
    backHardToTrack: 'Grzbiet jest trudny do śledzenia. Zadbaj, by cały koń był widoczny i dobrze oświetlony',
    fewSteps: 'Wykryto mało kroków. Dłuższe wideo poprawiłoby dokładność',
    veryFewSteps: 'Wykryto bardzo mało kroków. Nagraj dłuższe wideo, aby wyniki były wiarygodne',
    noSteps: 'Nie wykryto żadnych kroków. Spróbuj z innym wideo',
    stepParity: 'Lewe i prawe nogi mają różną liczbę kroków. Zadbaj, by koń szedł prosto',
    gaitUncertain: 'Chód wygląda na {gait}, ale rozpoznanie jest niepewne',
    gaitUnrecognized: 'Nie udało się rozpoznać chodu. Zadbaj, by koń wyraźnie szedł stępem lub kłusem',
    limitedAngles: 'Ograniczone dane o kątach nóg. Zadbaj, by wszystkie nogi były dobrze widoczne',
    notEnoughAngles: 'Za mało danych o kątach nóg. Sprawdź, czy koń jest w pełni widoczny',
    lowFrameRate: 'Niska liczba klatek ({fps} kl./s) obniża dokładność. Nagrywaj w 60 kl./s',
    frameRate60Recommended:
      'Liczba klatek wynosi {fps} kl./s. Dla największej dokładności zalecane jest 60 kl./s',
    movingCamera: 'Poruszająca się kamera może obniżyć dokładność. Jeśli to możliwe, użyj statywu',
    phaseMinorIrregularities: 'Drobne nieregularności w wykrywaniu faz chodu',
    phaseSomeUnreliable: 'Niektórych faz chodu nie udało się wiarygodnie wykryć',
    phaseUnreliable:
      'Wykrywanie faz chodu jest niewiarygodne. Spróbuj wideo, na którym nogi są lepiej widoczne',
    trackingUnreliable: 'Śledzenie chodu jest niewiarygodne. Zadbaj, by koń poruszał się w równym tempie',
    transitionsNoisy: 'Niektóre przejścia między chodami są zakłócone. Równiejsze tempo poprawiłoby wyniki',
    transitionsMinorNoise: 'Drobne zakłócenia w wykrywaniu przejść między chodami',
    rhythmVeryIrregular: 'Rytm chodu jest bardzo nieregularny. Zadbaj, by koń poruszał się w stałym tempie',
    rhythmSomewhatIrregular: 'Rytm chodu jest nieco nieregularny',
    timingUnusual: 'Takt chodu wygląda nietypowo. Zadbaj o naturalne, równe tempo',
    legsUnevenTracking: 'Niektóre nogi trudniej śledzić niż inne. Zadbaj, by wszystkie nogi były widoczne',
    legsSlightTrackingDifference: 'Niewielka różnica w śledzeniu poszczególnych nóg',
    legPointsLostRepeatedly:
      'Punkty nóg wielokrotnie giną, choć koń jest w kadrze. Zadbaj, by nogi były dobrze oświetlone i odcinały się od podłoża',
    legPointsSometimesLost: 'Punkty nóg czasem giną, choć koń jest w kadrze',
    legTrackingUnstable: 'Śledzenie nóg jest niestabilne, więc pomiary nóg są mniej wiarygodne',
  },
} satisfies Dictionary;
