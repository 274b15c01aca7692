import type { Dictionary } from '../../dictionary';

export default {
  sync: {
    failedTitle: 'Ikke sendt ennå.',
    discardedForbidden:
      'En endring ble ikke lagret fordi denne kontoen ikke har lov til å gjøre den (hesten kan tilhøre en annen konto eller ikke lenger være din).',
    discardedGone: 'En endring ble ikke lagret fordi hesten eller oppføringen ikke finnes lenger.',
    discardedInvalid: 'En endring kunne ikke lagres. Gjør den på nytt.',
    serverUnavailable:
      'Pelmora kan ikke nås akkurat nå. Alt er lagret på denne enheten: vi prøver igjen om litt.',
    genericError: 'Noe gikk ikke gjennom. Alt er lagret på denne enheten: vi prøver igjen om litt.',
    dismiss: 'Lukk',
  },
} satisfies Dictionary;
