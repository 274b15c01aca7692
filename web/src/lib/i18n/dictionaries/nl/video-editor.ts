import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    validation: {
      warnings: 'Let op voordat je verdergaat',
      passed: 'De video ziet er goed uit',
      allGood: 'Geen problemen gevonden.',
      error: {
        multipleHorses:
          'Het lijkt erop dat er meer dan één paard in de video te zien is. Film alleen het paard dat je wilt analyseren, zonder andere paarden in beeld.',
        cameraFollowingOrStationary:
          'Het lijkt erop dat het paard bijna op dezelfde plek blijft: misschien volgt de camera het paard, of steekt het paard het beeld niet van opzij over. Houd de camera stil (statief aanbevolen) en film twee rechte passages ervoor.',
        cameraMoved:
          'Het lijkt erop dat de camera beweegt tijdens de opname: hij draait of verschuift ten opzichte van waar hij begon. Houd de telefoon de hele video stil: een telefoonhouder of statief is het best, maar hem stevig in de hand houden mag ook.',
        horseClippedTop:
          'Het lijkt erop dat het paard in {percent}% van de beelden aan de bovenkant is afgesneden. Laat wat meer ruimte boven het paard.',
        horseClippedBottom:
          'Het lijkt erop dat het paard in {percent}% van de beelden aan de onderkant is afgesneden. Laat wat meer ruimte onder het paard.',
        trimStartsInside:
          'Het lijkt erop dat de video begint met het paard al in beeld. Begin met opnemen voordat het paard in beeld komt: het moet aan de ene kant binnenkomen, aan de andere kant uit beeld gaan, dan weer binnenkomen en opnieuw uit beeld gaan.',
        trimEndsInside:
          'Het lijkt erop dat de video eindigt met het paard nog in beeld. Blijf filmen tot het paard, nadat het in de andere richting is teruggekomen, uit beeld is.',
        passDidntEnterFromEdge:
          'Het lijkt erop dat een passage begint met het paard al dicht bij het midden van het beeld. Elke passage moet beginnen met het paard dat vanaf de rand in beeld komt.',
        passDidntExitFromEdge:
          'Het lijkt erop dat een passage eindigt voordat het paard uit beeld gaat. Elke passage moet eindigen met het paard dat aan de andere kant uit beeld gaat.',
        horseStoppedDuringPass:
          'Het lijkt erop dat het paard tijdens een passage stopt. Het moet zonder te stoppen blijven bewegen tot het uit beeld is.',
        noDirectionalPass:
          'Het lijkt erop dat passages in beide richtingen ontbreken. Het paard moet aan de ene kant binnenkomen en aan de andere kant uit beeld gaan, dan vanaf die kant weer binnenkomen en uit beeld gaan, zodat beide kanten van het paard gefilmd worden.',
        singlePass:
          'Het lijkt erop dat er maar één duidelijke passage is. Nadat het paard uit beeld is gegaan, moet het vanaf dezelfde kant weer binnenkomen, terug oversteken en uit beeld gaan, zodat ook de andere kant gefilmd wordt.',
        noCompletePasses:
          'We konden geen twee volledige passages vinden. Het paard moet aan de ene kant binnenkomen, oversteken en aan de andere kant uit beeld gaan, dan vanaf die kant weer binnenkomen, terug oversteken en uit beeld gaan: zo worden beide kanten van het paard gefilmd.',
        mountingHorseUnsupported:
          'Het lijkt erop dat iemand op het paard zit of het berijdt. Analyse onder het zadel wordt nog niet ondersteund. Film het paard los of aan de hand, zonder ruiter.',
        lungingUnsupported:
          'Het lijkt erop dat het paard aan de longe of in een cirkel beweegt en daarbij dichter bij en verder van de camera komt. Dit soort beweging wordt nog niet ondersteund. Film in plaats daarvan twee rechte passages voor de camera: één van links naar rechts en één van rechts naar links, of andersom.',
        depthMovementUnsupported:
          'Het lijkt erop dat het paard vooral naar de camera toe en ervan af beweegt en daarbij sterk van grootte verandert. Film het paard in plaats daarvan van opzij met twee rechte passages voor de camera: één van links naar rechts en één van rechts naar links, of andersom.',
        tooManyPasses:
          'Het lijkt erop dat er {count} volledige passages zijn. Gebruik voorlopig maar 2 rechte passages, één in elke richting.',
        passesSameDirection:
          'Het lijkt erop dat beide passages in dezelfde richting gaan. De tweede passage moet de andere kant op gaan: het paard komt weer binnen aan de kant waar het uit beeld ging, zodat de andere kant gefilmd wordt.',
        cameraNotLevel:
          'Het lijkt erop dat het paard tijdens een passage duidelijk omhoog of omlaag beweegt in beeld. Houd de camera meer waterpas en kies een zo vlak mogelijke route.',
        backgroundLowContrast:
          'Van {start} tot {end} gaat het paard op in de achtergrond: de vacht heeft dezelfde kleur als wat erachter is, dus de benen kunnen niet betrouwbaar gevolgd worden. Film opnieuw voor een achtergrond die contrasteert met het paard, zoals een muur of hek in een andere kleur.',
        videoTooDark:
          'Het lijkt erop dat de video te donker is: het paard en zijn benen vallen niet genoeg op om betrouwbaar gevolgd te worden. Film opnieuw bij daglicht of op een goed verlichte plek.',
      },
      warning: {
        backgroundLowContrast:
          'Van {start} tot {end} heeft de achtergrond achter het paard de kleur van de vacht, dus het paard is mogelijk moeilijk te volgen. Film als het kan voor een achtergrond die contrasteert met het paard.',
        horseRarelyVisible:
          'Het lijkt erop dat het paard maar in {percent}% van de beelden zichtbaar is. Houd de video kort: begin net voordat het paard in beeld komt en stop zodra het in de andere richting is teruggekomen en uit beeld is.',
        cameraShaky:
          'Het lijkt erop dat de video schokkerig is: de camera beweegt tijdens de opname. Leg de telefoon op iets stevigs of gebruik een statief, zodat de metingen nauwkeuriger zijn.',
        oftenTooFar:
          'Het lijkt erop dat het paard in {percent}% van de beelden iets te ver weg is. Kom iets dichterbij.',
        oftenTooClose:
          'Het lijkt erop dat het paard in {percent}% van de beelden iets te dichtbij is. Ga iets verder naar achteren.',
        personOverlappingHorse:
          'Het lijkt erop dat een persoon het paard overlapt. Probeer de persoon, vanuit de camera gezien, achter het paard te houden, zodat de omtrek van het paard duidelijk blijft.',
        passesSpeedMismatch:
          'Het lijkt erop dat de twee passages verschillende snelheden hebben (ongeveer {ratio}×). Probeer in beide richtingen een vergelijkbare snelheid aan te houden.',
        passesDifferentGait:
          'Het lijkt erop dat het paard in de twee passages in een andere gang of snelheid beweegt (bijvoorbeeld heen in stap en terug in draf). Het moet in beide passages dezelfde gang en snelheid aanhouden.',
        inconsistentSpeed:
          'Het lijkt erop dat de snelheid van het paard tijdens een passage verandert. Probeer een gelijkmatigere snelheid aan te houden tot het paard uit beeld is.',
      },
      info: {
        bothDirectionsDetected: 'Twee passages in tegengestelde richtingen gevonden.',
      },
      errorBody:
        'We konden deze video niet controleren. Je kunt toch doorgaan, maar als het paard niet goed in beeld is, werkt de analyse mogelijk niet.',
    },
    title: 'Video bijsnijden',
    description:
      'Kies het deel van de video waarin het paard te zien is. Je kunt ook een middenstuk wegknippen waarin het paard uit beeld gaat.',
    auto: {
      description: 'Pelmora bereidt je video automatisch voor.',
    },
    tooLarge:
      'Het videobestand is te groot (max. 500MB). Neem kortere clips op of comprimeer de video voordat je hem uploadt.',
    loadFailed: 'Video kon niet worden geladen',
    unsupportedTitle: 'Videoformaat niet ondersteund',
    unsupportedDesc: 'Dit videoformaat wordt niet ondersteund. Gebruik een andere video.',
    processFailed: 'Video kon niet worden verwerkt',
    noVideo: 'Geen video geladen',
    tooShort: 'De video moet minstens 2 seconden lang zijn',
    keepFailed: 'De video kon niet worden bewaard. Probeer het opnieuw.',
    preparing: 'Je video wordt voorbereid…',
    preparingDesc: 'Vooranalyse bezig: de twee passages worden gezocht en de video wordt gecontroleerd.',
    processing: 'Video wordt verwerkt...',
    processingDesc:
      'De video wordt bijgesneden en het geluid wordt verwijderd voor de upload. Dit kan even duren...',
    checking: 'Video wordt gecontroleerd',
    checkingDesc: 'Het paard wordt gezocht, de kadrering en de looprichting worden gecontroleerd…',
    fps: '{fps} fps',
    autoUnavailable:
      'Automatische voorbereiding is nu niet beschikbaar. Kies zelf het deel van de video met de twee passages.',
    adjustingBanner: 'Je past de automatische selectie met de hand aan.',
    backToAuto: 'Terug naar automatische selectie',
    timeline: 'Deel van de video dat je bewaart',
    cutManually: 'Met de hand knippen',
    cutMiddle: 'Middenstuk wegknippen',
    removeCut: 'Knip verwijderen',
    confirm: 'Bevestigen en doorgaan',
    editAgain: 'Opnieuw bewerken',
    recordNew: 'Nieuwe video opnemen',
    chooseAnother: 'Andere video kiezen',
    keepForLater: 'Bewaren voor later',
    delete: 'Verwijderen',
    continueAnyway: 'Toch doorgaan',
    result: {
      failed: 'De video moet worden verbeterd voordat je verdergaat',
      selectedPart: 'Gekozen deel: {start} – {end}',
      selectedPartWithCut:
        'Gekozen deel: {start} – {end}, zonder {cutStart} – {cutEnd} waar het paard uit beeld is',
      qualityFailed:
        'Deze video is te kort of de kwaliteit is te laag om te analyseren. Bewerk hem of neem een nieuwe op.',
    },
    checkError: {
      title: 'De video kon niet worden gecontroleerd',
      body: 'We konden deze video niet controleren. Je kunt toch doorgaan, maar als het paard niet goed in beeld is, werkt de analyse misschien niet.',
    },
  },
} satisfies Dictionary;
