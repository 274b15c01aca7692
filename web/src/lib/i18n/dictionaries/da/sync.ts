import type { Dictionary } from '../../dictionary';

export default {
  sync: {
    failedTitle: 'Ikke sendt endnu.',
    discardedForbidden:
      'En ændring blev ikke gemt, fordi denne konto ikke har lov til at foretage den (hesten tilhører måske en anden konto eller er ikke længere din).',
    discardedGone: 'En ændring blev ikke gemt, fordi hesten eller posten ikke længere findes.',
    discardedInvalid: 'En ændring kunne ikke gemmes. Foretag den venligst igen.',
    serverUnavailable: 'Pelmora kan ikke nås lige nu. Alt er gemt på denne enhed: vi prøver igen om lidt.',
    genericError: 'Noget gik ikke igennem. Alt er gemt på denne enhed: vi prøver igen om lidt.',
    dismiss: 'Luk',
  },
} satisfies Dictionary;
