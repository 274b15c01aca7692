const FOCUSABLE =
  'button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), a[href], [tabindex]:not([tabindex="-1"])';

// The control that a blocked action points at: the target itself when it takes focus, else the
// first enabled control inside it.
export function focusTargetOf(target: HTMLElement): HTMLElement | null {
  if (target.matches(FOCUSABLE)) return target;
  return target.querySelector<HTMLElement>(FOCUSABLE);
}

// How long the reason stays on screen after the last click on the blocked action.
export const HINT_VISIBLE_MS = 3500;
