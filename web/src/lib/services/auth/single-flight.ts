// One running operation shared by every caller that asks while it runs.

export class SingleFlight<T> {
  #running: Promise<T> | null = null;
  #keepSettled: boolean;

  /** With `keepSettled`, the finished operation's promise is answered until `forget`. */
  constructor({ keepSettled = false } = {}) {
    this.#keepSettled = keepSettled;
  }

  get running(): Promise<T> | null {
    return this.#running;
  }

  run(operation: () => Promise<T>): Promise<T> {
    if (this.#running) return this.#running;
    const started = operation();
    this.#running = started;
    if (!this.#keepSettled) {
      const clear = (): void => {
        if (this.#running === started) this.#running = null;
      };
      started.then(clear, clear);
    }
    return started;
  }

  /** The next `run` starts a new operation. */
  forget(): void {
    this.#running = null;
  }
}
