import { MOUSE_HIT_TOLERANCE_PX, TOUCH_HIT_TOLERANCE_PX } from './hitTest';

// A tapped point keeps its label this long; a finger cannot hover to keep it.
export const TAP_LABEL_MS = 2500;

export interface PointerFeedback {
  // The body part drawn within its radius and the tolerance of (x, y), relative to the video
  // element's box; -1 for none.
  hit(x: number, y: number, tolerance: number): number;
  // Shows the label of a part, or clears it with -1.
  highlight(part: number): void;
}

function overControls(event: Event): boolean {
  return event.target instanceof Element && event.target.closest('[data-controls]') !== null;
}

// Follows pointers over the player (the video's parent element): the mouse labels the point under
// it except over the controls; a touch or pen tap labels a point for a while. Answers the function
// that stops listening.
export function watchPointers(video: HTMLElement, feedback: PointerFeedback): () => void {
  const player = video.parentElement;
  if (!player) return () => {};
  let tapTimer: ReturnType<typeof setTimeout> | undefined;
  let swallowClick = false;

  const hit = (event: PointerEvent, tolerance: number) => {
    const box = video.getBoundingClientRect();
    return feedback.hit(event.clientX - box.left, event.clientY - box.top, tolerance);
  };
  const onMove = (event: PointerEvent) => {
    if (event.pointerType !== 'mouse') return;
    feedback.highlight(overControls(event) ? -1 : hit(event, MOUSE_HIT_TOLERANCE_PX));
  };
  // A finger also "leaves" when it lifts, which must not take the tap's label away.
  const onLeave = (event: PointerEvent) => {
    if (event.pointerType === 'mouse') feedback.highlight(-1);
  };
  const onDown = () => {
    swallowClick = false;
  };
  const onUp = (event: PointerEvent) => {
    if ((event.pointerType !== 'touch' && event.pointerType !== 'pen') || overControls(event)) return;
    const part = hit(event, TOUCH_HIT_TOLERANCE_PX);
    clearTimeout(tapTimer);
    feedback.highlight(part);
    if (part < 0) return;
    // The tap showed a label; it must not also toggle playback.
    swallowClick = true;
    tapTimer = setTimeout(() => feedback.highlight(-1), TAP_LABEL_MS);
  };
  // Capturing on the player runs before the player's own click handling.
  const onClick = (event: MouseEvent) => {
    if (!swallowClick) return;
    swallowClick = false;
    event.stopImmediatePropagation();
    event.preventDefault();
  };

  player.addEventListener('pointermove', onMove);
  player.addEventListener('pointerleave', onLeave);
  player.addEventListener('pointerdown', onDown);
  player.addEventListener('pointerup', onUp);
  player.addEventListener('click', onClick, true);
  return () => {
    player.removeEventListener('pointermove', onMove);
    player.removeEventListener('pointerleave', onLeave);
    player.removeEventListener('pointerdown', onDown);
    player.removeEventListener('pointerup', onUp);
    player.removeEventListener('click', onClick, true);
    clearTimeout(tapTimer);
  };
}
