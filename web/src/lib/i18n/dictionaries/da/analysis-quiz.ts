import type { Dictionary } from '../../dictionary';

export default {
  analysisQuiz: {
    title: 'Før din første analyse: en kort quiz',
    description:
      'Syv hurtige spørgsmål, der hjælper dig med at optage en video, som Pelmora kan analysere. Hvert svar har en forklaring.',
    continueToQuiz: 'Hurtig quiz',
    start: 'Start quiz',
    questionProgress: 'Spørgsmål {current} af {total}',
    correct: 'Rigtigt!',
    incorrect: 'Ikke helt.',
    next: 'Næste spørgsmål',
    finish: 'Fortsæt til videoen',
    questions: {
      passes: {
        question: 'Hvad skal din optagelse indeholde?',
        option0: 'Én ren passage: hvis hesten bevæger sig godt, er én nok.',
        option1: 'To hele passager, én i hver retning, lige efter hinanden.',
        explanation:
          'Pelmora sammenligner begge sider af hesten: hesten kommer ind fra den ene side, krydser og går ud i den anden, kommer så tilbage ind fra den side, krydser tilbage og går ud. Hvis du optager flere passager, beholder forhåndsanalysen automatisk det bedste par.',
      },
      turn: {
        question: 'Hvor skal hesten vende mellem de to passager?',
        option0: 'Uden for billedet, efter at den helt har forladt billedet.',
        option1: 'Midt i billedet, så den aldrig forlader billedet.',
        explanation:
          'Hver passage tæller fra hesten kommer ind i billedet, til den forlader det. Vender den inde i billedet, smelter de to passager sammen til én, og analysen mislykkes.',
      },
      stillCamera: {
        question: 'Hvad skal kameraet gøre, mens hesten passerer?',
        option0: 'Følge hesten og zoome ind for at holde den stor og i midten.',
        option1: 'Stå helt stille, uden zoom: hesten krydser billedet og forlader det.',
        explanation:
          'Med et stillestående kamera kommer hesten ind i billedet og forlader det, og det er sådan, Pelmora finder passagerne. At følge efter eller zoome ændrer også hestens størrelse og bevægelse i billedet.',
      },
      size: {
        question: 'Hvor stor skal hesten se ud i billedet?',
        option0: 'Stor, så den fylder det meste af billedets bredde, og alle detaljer kan ses.',
        option1:
          'Omkring en fjerdedel af billedets bredde, filmet fra 8–10 m afstand, med hele kroppen synlig.',
        explanation:
          'Ser hesten for stor eller for lille ud i billedet, stopper analysen. At filme fra siden på 8–10 m giver den rette størrelse.',
      },
      orientation: {
        question: 'Hvordan skal du holde telefonen?',
        option0: 'Vandret (liggende) i brysthøjde, på et stativ eller en stabil støtte.',
        option1: 'Lodret (stående), så hele hesten er med fra hoved til hove.',
        explanation:
          'Liggende har hesten plads til at krydse billedet, og hver passage varer længe nok. Et stabilt kamera i brysthøjde undgår forvrængede vinkler.',
      },
      environment: {
        question: 'Hvad må være i billedet under passagerne?',
        option0: 'Kun den hest, der analyseres, i godt lys, uden at noget passerer foran den.',
        option1: 'Andre heste er fint, så længe de bliver i baggrunden.',
        explanation:
          'Andre heste kan forvirre genkendelsen, og mennesker, hegn eller genstande foran hesten skjuler kropspunkter. En ensfarvet baggrund, der står i kontrast til pelsen, hjælper også.',
      },
      autoCut: {
        question: 'Hvordan optager du de to passager?',
        option0:
          'I én video: start optagelsen, og lad så hesten komme ind fra den ene side, krydse og gå ud i den anden, komme tilbage ind fra den side, krydse tilbage og gå ud. Du har op til 2 minutter.',
        option1: 'Stoppe optagelsen efter hver passage og lave en separat video for hver af dem.',
        explanation:
          'Lad bare kameraet optage: der er tid til at hente hesten og lave begge passager. Forhåndsanalysen beholder derefter automatisk kun de to passager, og hvis videoen er i orden, kan du sende den til den endelige analyse.',
      },
    },
  },
} satisfies Dictionary;
