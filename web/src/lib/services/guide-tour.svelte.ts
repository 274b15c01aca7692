// FIXME: a stand-in until the guided tour arrives: opening it does nothing yet. The real tour
// replaces this file under the same names.

class GuideTour {
  /** Opens the guided tour at its first step. */
  open(): void {}
}

export const guideTour = new GuideTour();
