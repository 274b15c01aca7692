// When the control bar shows: at any movement over the player, then hidden again after a while of
// quiet playback. A paused video always shows its controls (the player decides that).

export const CONTROLS_HIDE_MS = 3000;

export class ControlsVisibility {
  #shown = $state(true);
  #timer: ReturnType<typeof setTimeout> | undefined;
  #held = false;

  // `playingUndisturbed`: the video plays and nobody scrubs; only then may the controls go.
  constructor(private readonly playingUndisturbed: () => boolean) {}

  get shown(): boolean {
    return this.#shown;
  }

  // Shows the controls and starts the quiet time again.
  wake(): void {
    this.#shown = true;
    clearTimeout(this.#timer);
    this.#timer = setTimeout(() => {
      if (this.playingUndisturbed() && !this.#held) this.#shown = false;
    }, CONTROLS_HIDE_MS);
  }

  // A pointer held down on the controls keeps them.
  hold(held: boolean): void {
    this.#held = held;
    this.wake();
  }

  // The pointer left the player.
  leave(): void {
    clearTimeout(this.#timer);
    if (this.playingUndisturbed()) this.#shown = false;
  }

  // Shown until the next movement starts the quiet time.
  show(): void {
    clearTimeout(this.#timer);
    this.#shown = true;
  }

  dispose(): void {
    clearTimeout(this.#timer);
  }
}
