import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Tip {current} af {total}',
    bntPrev: 'Forrige',
    bntNext: 'Næste',
    bntStart: 'Kom i gang',
    bntRestart: 'Start guiden forfra',
    title: 'Kom godt i gang med Pelmora',
    stepProgress: 'Trin {current} af {total}',
    welcome: {
      title: 'Velkommen til Pelmora!',
      description:
        'Pelmora passer på dine heste: bevægelsesanalyse fra en video, en sundhedsdagbog og en AI-assistent, der kender dine heste. Denne korte rundvisning viser dig rundt.',
    },
    horses: {
      title: 'Administrer dine heste',
      description:
        'Tilføj hver hest med foto, race og oplysninger. Alt, hvad du registrerer, gemmes pr. hest.',
    },
    createAnalysis: {
      title: 'Lav en bevægelsesanalyse',
      description:
        'Film din hest i skridt eller trav, og upload videoen. Pelmora måler bevægelsen og leder efter uregelmæssigheder.',
    },
    results: {
      title: 'Udforsk dine resultater',
      description:
        'Se symmetrien for hvert ben, de vigtigste værdier og den markerede video med en forklaring af, hvad de betyder.',
    },
    compare: {
      title: 'Sammenlign over tid',
      description:
        'Læg analyser side om side for at se, hvordan din hest udvikler sig efter behandling, træning eller pause.',
    },
    diary: {
      title: 'Dagbog & påmindelser',
      description:
        'Registrer dyrlægebesøg, smedeaftaler, fodring og udgifter, og få påmindelser om det, der skal gøres.',
    },
    files: {
      title: 'Filer læst af AI',
      description:
        'Gem dyrlægerapporter, røntgenbilleder og fakturaer. Pelmora AI læser hver fil, giver den et tydeligt navn og noterer dens datoer.',
    },
    aiChat: {
      title: 'Chat med Pelmora AI',
      description: 'Stil spørgsmål om din hest. Assistenten kender dens analyser, dagbog og filer.',
    },
    sharing: {
      title: 'Del & samarbejd',
      description:
        'Del en hest med din dyrlæge, træner eller smed, og vælg, hvad hver af dem må se eller redigere.',
    },
    notifications: {
      title: 'Hold dig opdateret',
      description:
        'Få besked, når en analyse er klar, en påmindelse forfalder, eller nogen deler en hest med dig.',
    },
    ready: {
      title: 'Du er klar til at bruge Pelmora!',
      description:
        'Start med at tilføje en hest eller optage en første video. Du kan til enhver tid starte rundvisningen igen fra forsiden.',
    },
  },
} satisfies Dictionary;
