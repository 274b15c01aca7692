// Where the floating mini player goes, and when it comes and goes while the page scrolls.

export const MINI_PLAYER_TRIGGER_PX = 64;
export const MINI_PLAYER_TOP_PX = 72;
export const MINI_PLAYER_WIDTH_PX = 320;
export const MINI_PLAYER_MARGIN_PX = 16;
// The sidebar animates its width after its state changes; the edge is measured again meanwhile.
export const SIDEBAR_SETTLE_MS = [50, 100, 150, 220] as const;

export interface MiniPlayerState {
  on: boolean;
  dismissed: boolean;
  // A switch is under way (one animation frame); scrolling does not switch again meanwhile.
  switching: boolean;
}

export type MiniPlayerStep = 'show' | 'hide' | 'forget-dismissal' | null;

// `frame`: the player's place in the page (kept by a placeholder while the mini player shows).
export function miniPlayerStep(state: MiniPlayerState, frame: DOMRect, windowHeight: number): MiniPlayerStep {
  if (frame.bottom < MINI_PLAYER_TRIGGER_PX) {
    return !state.on && !state.switching && !state.dismissed ? 'show' : null;
  }
  if (frame.top >= windowHeight) return null;
  if (state.on) return state.switching ? null : 'hide';
  return state.dismissed ? 'forget-dismissal' : null;
}

// 16 px right of the application's sidebar: past the left of the content inset, else past the
// sidebar's gap, and never nearer the window's edge than 16 px.
export function miniPlayerLeft(root: ParentNode): number {
  const inset = root.querySelector('[data-slot="sidebar-inset"]');
  const gap = root.querySelector('[data-slot="sidebar-gap"]');
  const edge = inset ? inset.getBoundingClientRect().left : gap ? gap.getBoundingClientRect().right : 0;
  return Math.max(MINI_PLAYER_MARGIN_PX, edge + MINI_PLAYER_MARGIN_PX);
}
