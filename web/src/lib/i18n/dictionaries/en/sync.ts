import type { Dictionary } from '../../dictionary';

export default {
  sync: {
    failedTitle: 'Not sent yet.',
    discardedForbidden:
      "A change was not saved because this account isn't allowed to make it (the horse may belong to another account or no longer be yours).",
    discardedGone: 'A change was not saved because the horse or entry no longer exists.',
    discardedInvalid: "A change couldn't be saved. Please make it again.",
    serverUnavailable:
      "Pelmora can't be reached right now. Everything is saved on this device: we'll try again in a moment.",
    genericError:
      "Something didn't go through. Everything is saved on this device: we'll try again in a moment.",
    dismiss: 'Dismiss',
  },
} satisfies Dictionary;
