import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    title: 'Klip din video',
    description:
      'Vælg den del af videoen, der viser hesten. Du kan også klippe et midterstykke væk, hvor hesten forlader billedet.',
    auto: {
      description: 'Pelmora forbereder din video automatisk.',
    },
    tooLarge:
      'Videofilen er for stor (maks. 500MB). Optag kortere klip, eller komprimer videoen, før du uploader den.',
    loadFailed: 'Videoen kunne ikke indlæses',
    unsupportedTitle: 'Videoformatet understøttes ikke',
    unsupportedDesc: 'Dette videoformat understøttes ikke. Brug en anden video.',
    processFailed: 'Videoen kunne ikke behandles',
    noVideo: 'Ingen video indlæst',
    tooShort: 'Videoen skal være mindst 2 sekunder lang',
    keepFailed: 'Videoen kunne ikke gemmes. Prøv igen.',
    preparing: 'Din video forberedes…',
    preparingDesc: 'Foranalyse i gang: de to passager findes, og videoen kontrolleres.',
    processing: 'Videoen behandles...',
    processingDesc: 'Videoen klippes, og lyden fjernes før upload. Det kan tage et øjeblik...',
    checking: 'Videoen kontrolleres',
    checkingDesc: 'Hesten findes, udsnit og passagernes retning kontrolleres…',
    fps: '{fps} billeder/s',
    autoUnavailable:
      'Automatisk forberedelse er ikke tilgængelig lige nu. Vælg selv den del af videoen med de to passager.',
    adjustingBanner: 'Du justerer det automatiske udvalg i hånden.',
    backToAuto: 'Tilbage til automatisk udvalg',
    timeline: 'Den del af videoen, der beholdes',
    cutManually: 'Klip i hånden',
    cutMiddle: 'Klip midterstykket væk',
    removeCut: 'Fjern klippet',
    confirm: 'Bekræft og fortsæt',
    editAgain: 'Rediger igen',
    recordNew: 'Optag en ny video',
    chooseAnother: 'Vælg en anden video',
    keepForLater: 'Gem til senere',
    delete: 'Slet',
    continueAnyway: 'Fortsæt alligevel',
    result: {
      failed: 'Videoen skal rettes, før du fortsætter',
      selectedPart: 'Valgt del: {start} – {end}',
      selectedPartWithCut:
        'Valgt del: {start} – {end}, uden {cutStart} – {cutEnd}, hvor hesten er uden for billedet',
      qualityFailed:
        'Denne video er for kort, eller kvaliteten er for lav til at blive analyseret. Rediger den, eller optag en ny.',
    },
    checkError: {
      title: 'Videoen kunne ikke kontrolleres',
      body: 'Vi kunne ikke kontrollere denne video. Du kan fortsætte alligevel, men hvis hesten ikke er godt i billedet, virker analysen måske ikke.',
    },
  },
} satisfies Dictionary;
