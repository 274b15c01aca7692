import type { Dictionary } from '../../dictionary';

export default {
  analysisQuiz: {
    title: 'Før din første analyse: en kort quiz',
    description:
      'Sju raske spørsmål som hjelper deg å ta opp en video Pelmora kan analysere. Hvert svar har en forklaring.',
    continueToQuiz: 'Kort quiz',
    start: 'Start quizen',
    questionProgress: 'Spørsmål {current} av {total}',
    correct: 'Riktig!',
    incorrect: 'Ikke helt.',
    next: 'Neste spørsmål',
    finish: 'Fortsett til videoen',
    questions: {
      passes: {
        question: 'Hva må opptaket ditt inneholde?',
        option0: 'Én ren passering: hvis hesten beveger seg bra, holder det med én.',
        option1: 'To hele passeringer, én i hver retning, rett etter hverandre.',
        explanation:
          'Pelmora sammenligner begge sidene av hesten: hesten kommer inn fra den ene siden, krysser og går ut på den andre, kommer så tilbake inn fra den siden, krysser tilbake og går ut. Tar du opp flere passeringer, beholder forhåndsanalysen automatisk det beste paret.',
      },
      turn: {
        question: 'Hvor skal hesten snu mellom de to passeringene?',
        option0: 'Utenfor bildet, etter at den helt har forlatt bildet.',
        option1: 'Midt i bildet, slik at den aldri forlater bildet.',
        explanation:
          'Hver passering teller fra hesten kommer inn i bildet til den forlater det. Snur den inne i bildet, smelter de to passeringene sammen til én, og analysen mislykkes.',
      },
      stillCamera: {
        question: 'Hva skal kameraet gjøre mens hesten går forbi?',
        option0: 'Følge hesten og zoome inn for å holde den stor og midt i bildet.',
        option1: 'Stå helt stille, uten zoom: hesten krysser bildet og forlater det.',
        explanation:
          'Med et stille kamera kommer hesten inn i og forlater bildet, og det er slik Pelmora finner passeringene. Å følge etter eller zoome endrer også hestens størrelse og bevegelse i bildet.',
      },
      size: {
        question: 'Hvor stor skal hesten se ut i bildet?',
        option0: 'Stor, slik at den fyller mesteparten av bildebredden og hver detalj er synlig.',
        option1: 'Omtrent en fjerdedel av bildebredden, filmet fra 8–10 m avstand, med hele kroppen synlig.',
        explanation:
          'Ser hesten for stor eller for liten ut i bildet, stopper analysen. Å filme fra siden på 8–10 m gir riktig størrelse.',
      },
      orientation: {
        question: 'Hvordan skal du holde telefonen?',
        option0: 'Vannrett (liggende) i brysthøyde, på et stativ eller en stødig støtte.',
        option1: 'Loddrett (stående), slik at hele hesten får plass fra hode til hover.',
        explanation:
          'Liggende har hesten plass til å krysse bildet, og hver passering varer lenge nok. Et stødig kamera i brysthøyde unngår forvrengte vinkler.',
      },
      environment: {
        question: 'Hva kan være i bildet under passeringene?',
        option0: 'Bare hesten som analyseres, i godt lys, uten at noe passerer foran den.',
        option1: 'Andre hester går fint, så lenge de holder seg i bakgrunnen.',
        explanation:
          'Andre hester kan forvirre gjenkjenningen, og folk, gjerder eller gjenstander foran hesten skjuler kroppspunkter. En ensfarget bakgrunn som står i kontrast til pelsen, hjelper også.',
      },
      autoCut: {
        question: 'Hvordan tar du opp de to passeringene?',
        option0:
          'I én video: start opptaket, og la så hesten komme inn fra den ene siden, krysse og gå ut på den andre, komme tilbake inn fra den siden, krysse tilbake og gå ut. Du har opptil 2 minutter.',
        option1: 'Stoppe opptaket etter hver passering og lage en egen video for hver av dem.',
        explanation:
          'La bare kameraet stå og ta opp: det er tid til å hente hesten og gjøre begge passeringene. Forhåndsanalysen beholder deretter automatisk bare de to passeringene, og hvis videoen er i orden, kan du sende den til den endelige analysen.',
      },
    },
  },
} satisfies Dictionary;
