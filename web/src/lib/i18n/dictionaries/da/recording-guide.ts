import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Luk',
  },
  analysis: {
    tips: {
      sectionTitle: 'Sådan optager du en god video',
      bothDirections: {
        title: 'To passager',
        do: 'Film to passager: hesten kommer ind fra den ene side, krydser og går ud i den anden; derefter kommer den tilbage ind fra den side, krydser tilbage og går ud. Sådan bliver begge sider af hesten filmet',
        dont: 'Film ikke kun én passage, og start eller slut ikke videoen med hesten allerede i billedet',
      },
      duration: {
        title: 'Automatisk klipning',
        do: 'Optag begge passager i én video (op til 2 minutter): hesten kommer ind fra den ene side og går ud i den anden, kommer så tilbage i modsat retning og går ud. Pelmora beholder automatisk den del, den har brug for.',
        dont: 'Stop ikke optagelsen, før hesten har krydset tilbage og helt har forladt billedet i den side, hvor den først kom ind',
      },
      phonePosition: {
        title: 'Telefonens position',
        do: 'Hold den vandret i brysthøjde',
        dont: 'Optag ikke lodret eller fra for højt/lavt',
      },
      lighting: {
        title: 'Lys',
        do: 'Optag udendørs i godt dagslys',
        dont: 'Optag ikke i mørke eller dårligt oplyste omgivelser',
      },
      background: {
        title: 'Baggrund',
        do: 'Vælg en enkel, rolig baggrund i en anden farve end hestens pels',
        dont: 'Brug ikke rodede eller urolige baggrunde',
      },
      tripod: {
        title: 'Stabilitet',
        do: 'Brug et stativ eller et stabilt underlag',
        dont: 'Optag ikke i hånden, hvis billedet ryster',
      },
      horseInFrame: {
        title: 'Hesten i billedet',
        do: 'Hold telefonen stille, og vælg udsnittet, så hele hesten, fra ørerne til hovene, er med i billedet, mens den krydser fra den ene side til den anden',
        dont: 'Flyt ikke telefonen for at følge hesten: lad den selv komme ind i og forlade billedet',
      },
      walkStraight: {
        title: 'Lige linje',
        do: 'Gå i en lige linje',
        dont: 'Gå ikke i cirkler eller zigzag',
      },
      avoidZoom: {
        title: 'Ingen zoom',
        do: 'Hold 8-10 meters afstand til hesten',
        dont: 'Zoom ikke ind under optagelsen',
      },
      noOtherHorses: {
        title: 'Ingen andre heste',
        do: 'Film kun den hest, du vil analysere, uden at andre heste er synlige',
        dont: 'Hav ingen andre heste i billedet eller i baggrunden',
      },
    },
  },
  guideTour: {
    tipProgress: 'Tip {current} af {total}',
    bntPrev: 'Forrige',
    bntNext: 'Næste',
    bntStart: 'Kom i gang',
    bntRestart: 'Start guiden forfra',
  },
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
