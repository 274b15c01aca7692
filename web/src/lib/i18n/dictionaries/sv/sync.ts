import type { Dictionary } from '../../dictionary';

export default {
  sync: {
    failedTitle: 'Inte skickat än.',
    discardedForbidden:
      'En ändring sparades inte eftersom det här kontot inte får göra den (hästen kan tillhöra ett annat konto eller inte längre vara din).',
    discardedGone: 'En ändring sparades inte eftersom hästen eller anteckningen inte längre finns.',
    discardedInvalid: 'En ändring kunde inte sparas. Gör den igen.',
    serverUnavailable:
      'Pelmora går inte att nå just nu. Allt är sparat på den här enheten: vi försöker igen om en stund.',
    genericError: 'Något gick inte igenom. Allt är sparat på den här enheten: vi försöker igen om en stund.',
    dismiss: 'Stäng',
  },
} satisfies Dictionary;
