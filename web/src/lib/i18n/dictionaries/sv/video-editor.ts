import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    title: 'Beskär din video',
    description:
      'Välj den del av videon som visar hästen. Du kan också klippa bort ett mittparti där hästen lämnar bilden.',
    auto: {
      description: 'Pelmora förbereder din video automatiskt.',
    },
    tooLarge:
      'Videofilen är för stor (max 500MB). Spela in kortare klipp eller komprimera videon innan du laddar upp den.',
    loadFailed: 'Det gick inte att läsa in videon',
    unsupportedTitle: 'Videoformatet stöds inte',
    unsupportedDesc: 'Det här videoformatet stöds inte. Använd en annan video.',
    processFailed: 'Det gick inte att bearbeta videon',
    noVideo: 'Ingen video inläst',
    tooShort: 'Videon måste vara minst 2 sekunder lång',
    keepFailed: 'Videon kunde inte sparas. Försök igen.',
    preparing: 'Din video förbereds…',
    preparingDesc: 'Föranalys pågår: de två passagerna letas upp och videon kontrolleras.',
    processing: 'Videon bearbetas...',
    processingDesc: 'Videon beskärs och ljudet tas bort inför uppladdningen. Det kan ta en stund...',
    checking: 'Videon kontrolleras',
    checkingDesc: 'Hästen letas upp, bildutsnitt och passagernas riktning kontrolleras…',
    fps: '{fps} bilder/s',
    autoUnavailable:
      'Automatisk förberedelse är inte tillgänglig just nu. Välj själv den del av videon som har de två passagerna.',
    adjustingBanner: 'Du justerar det automatiska urvalet för hand.',
    backToAuto: 'Tillbaka till automatiskt urval',
    timeline: 'Den del av videon som behålls',
    cutManually: 'Klipp för hand',
    cutMiddle: 'Klipp bort mittpartiet',
    removeCut: 'Ta bort klippet',
    confirm: 'Bekräfta och fortsätt',
    editAgain: 'Redigera igen',
    recordNew: 'Spela in en ny video',
    chooseAnother: 'Välj en annan video',
    keepForLater: 'Spara till senare',
    delete: 'Radera',
    continueAnyway: 'Fortsätt ändå',
    result: {
      failed: 'Videon måste rättas till innan du fortsätter',
      selectedPart: 'Vald del: {start} – {end}',
      selectedPartWithCut:
        'Vald del: {start} – {end}, utan {cutStart} – {cutEnd} där hästen är utanför bilden',
      qualityFailed:
        'Videon är för kort eller har för låg kvalitet för att analyseras. Redigera den eller spela in en ny.',
    },
    checkError: {
      title: 'Videon kunde inte kontrolleras',
      body: 'Vi kunde inte kontrollera den här videon. Du kan fortsätta ändå, men om hästen inte syns ordentligt i bild kanske analysen inte fungerar.',
    },
  },
} satisfies Dictionary;
