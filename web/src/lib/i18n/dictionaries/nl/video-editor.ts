import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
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
