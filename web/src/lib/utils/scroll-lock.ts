// Dialogs and menus lock the page while they are open by setting `pointer-events: none` or
// `overflow: hidden` on the body. An overlay that closes abnormally can leave that lock behind, and
// then the whole window stops reacting. This guard removes a lock that no open overlay explains.

const OPEN_OVERLAY = [
  '.chart-fullscreen',
  '[data-slot="dialog-content"]',
  '[data-slot="sheet-content"]',
  '[data-slot="alert-dialog-content"]',
  '[role="dialog"][data-state="open"]',
  '[role="alertdialog"][data-state="open"]',
  '[role="menu"][data-state="open"]',
  '[role="listbox"][data-state="open"]',
].join(', ');

const LOCK_PROPERTIES = ['pointer-events', 'overflow', 'padding-right', 'margin-right', '--scrollbar-width'];
const SETTLE_MS = 200;
const USER_INPUT = ['pointerdown', 'touchstart', 'keydown'] as const;

/** Removes a body lock when no overlay is open; answers whether it did. */
export function repairStaleScrollLock(doc: Document = document): boolean {
  const style = doc.body.style;
  const locked = style.pointerEvents === 'none' || style.overflow === 'hidden';
  if (!locked || doc.querySelector(OPEN_OVERLAY)) return false;
  for (const property of LOCK_PROPERTIES) style.removeProperty(property);
  return true;
}

/**
 * Repairs a stale lock once the body's children have settled and before any page handler sees a
 * click, touch or key press; answers the function that stops the guard.
 */
export function releaseStaleScrollLock(doc: Document = document): () => void {
  let pending: ReturnType<typeof setTimeout> | undefined;
  const repairNow = (): void => void repairStaleScrollLock(doc);
  const observer = new MutationObserver(() => {
    clearTimeout(pending);
    pending = setTimeout(repairNow, SETTLE_MS);
  });
  observer.observe(doc.body, { childList: true });
  for (const type of USER_INPUT) doc.addEventListener(type, repairNow, { capture: true });
  return () => {
    clearTimeout(pending);
    observer.disconnect();
    for (const type of USER_INPUT) doc.removeEventListener(type, repairNow, { capture: true });
  };
}
