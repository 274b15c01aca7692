import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    title: 'Klipp videoen',
    description:
      'Velg delen av videoen som viser hesten. Du kan også klippe bort et midtparti der hesten går ut av bildet.',
    auto: {
      description: 'Pelmora forbereder videoen din automatisk.',
    },
    tooLarge:
      'Videofilen er for stor (maks 500MB). Ta opp kortere klipp eller komprimer videoen før du laster den opp.',
    loadFailed: 'Kunne ikke laste inn videoen',
    unsupportedTitle: 'Videoformatet støttes ikke',
    unsupportedDesc: 'Dette videoformatet støttes ikke. Bruk en annen video.',
    processFailed: 'Kunne ikke behandle videoen',
    noVideo: 'Ingen video lastet inn',
    tooShort: 'Videoen må være minst 2 sekunder lang',
    keepFailed: 'Videoen kunne ikke tas vare på. Prøv igjen.',
    preparing: 'Videoen din forberedes…',
    preparingDesc: 'Foranalyse pågår: de to passeringene letes opp og videoen kontrolleres.',
    processing: 'Videoen behandles...',
    processingDesc: 'Videoen klippes og lyden fjernes før opplasting. Dette kan ta litt tid...',
    checking: 'Videoen kontrolleres',
    checkingDesc: 'Hesten letes opp, utsnitt og retningen på passeringene kontrolleres…',
    fps: '{fps} bilder/s',
    autoUnavailable:
      'Automatisk forberedelse er ikke tilgjengelig akkurat nå. Velg selv delen av videoen med de to passeringene.',
    adjustingBanner: 'Du justerer det automatiske utvalget for hånd.',
    backToAuto: 'Tilbake til automatisk utvalg',
    timeline: 'Delen av videoen som beholdes',
    cutManually: 'Klipp for hånd',
    cutMiddle: 'Klipp bort midtpartiet',
    removeCut: 'Fjern klippet',
    confirm: 'Bekreft og fortsett',
    editAgain: 'Rediger igjen',
    recordNew: 'Ta opp en ny video',
    chooseAnother: 'Velg en annen video',
    keepForLater: 'Ta vare på til senere',
    delete: 'Slett',
    continueAnyway: 'Fortsett likevel',
    result: {
      failed: 'Videoen må rettes før du fortsetter',
      selectedPart: 'Valgt del: {start} – {end}',
      selectedPartWithCut:
        'Valgt del: {start} – {end}, uten {cutStart} – {cutEnd} der hesten er utenfor bildet',
      qualityFailed:
        'Denne videoen er for kort eller har for lav kvalitet til å analyseres. Rediger den eller ta opp en ny.',
    },
    checkError: {
      title: 'Videoen kunne ikke kontrolleres',
      body: 'Vi kunne ikke kontrollere denne videoen. Du kan fortsette likevel, men hvis hesten ikke er godt i bildet, kan det hende analysen ikke fungerer.',
    },
  },
} satisfies Dictionary;
