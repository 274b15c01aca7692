import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Tips {current} av {total}',
    bntPrev: 'Forrige',
    bntNext: 'Neste',
    bntStart: 'Kom i gang',
    bntRestart: 'Start veiledningen på nytt',
    title: 'Kom i gang med Pelmora',
    stepProgress: 'Trinn {current} av {total}',
    welcome: {
      title: 'Velkommen til Pelmora!',
      description:
        'Pelmora tar vare på hestene dine: bevegelsesanalyse fra en video, en helsedagbok og en AI-assistent som kjenner hestene dine. Denne korte omvisningen viser deg rundt.',
    },
    horses: {
      title: 'Administrer hestene dine',
      description: 'Legg til hver hest med bilde, rase og opplysninger. Alt du registrerer, lagres per hest.',
    },
    createAnalysis: {
      title: 'Lag en bevegelsesanalyse',
      description:
        'Film hesten i skritt eller trav og last opp videoen. Pelmora måler bevegelsen og ser etter uregelmessigheter.',
    },
    results: {
      title: 'Utforsk resultatene',
      description:
        'Se symmetrien for hvert bein, de viktigste verdiene og den merkede videoen, med en forklaring av hva de betyr.',
    },
    compare: {
      title: 'Sammenlign over tid',
      description:
        'Legg analyser side om side for å se hvordan hesten utvikler seg etter behandling, trening eller pause.',
    },
    diary: {
      title: 'Dagbok og påminnelser',
      description:
        'Registrer veterinærbesøk, hovslageravtaler, fôring og utgifter, og få påminnelser om det som skal gjøres.',
    },
    files: {
      title: 'Filer lest av AI',
      description:
        'Lagre veterinærrapporter, røntgenbilder og fakturaer. Pelmora AI leser hver fil, gir den et tydelig navn og noterer datoene.',
    },
    aiChat: {
      title: 'Chat med Pelmora AI',
      description: 'Still spørsmål om hesten din. Assistenten kjenner analysene, dagboken og filene.',
    },
    sharing: {
      title: 'Del og samarbeid',
      description:
        'Del en hest med veterinæren, treneren eller hovslageren og velg hva hver av dem kan se eller redigere.',
    },
    notifications: {
      title: 'Hold deg oppdatert',
      description:
        'Få et varsel når en analyse er klar, en påminnelse forfaller eller noen deler en hest med deg.',
    },
    ready: {
      title: 'Du er klar til å bruke Pelmora!',
      description:
        'Begynn med å legge til en hest eller ta opp en første video. Du kan starte omvisningen på nytt fra startsiden når som helst.',
    },
  },
} satisfies Dictionary;
