// The frame pictures around the current row. Holding every frame of a long video would cost
// hundreds of megabytes, so about 60 are kept, dropping those far from where the editor is.

export const FRAME_CACHE_SIZE = 60;
export const KEEP_NEAR_ROWS = 20;
export const LOAD_AHEAD_ROWS = 5;

export interface FrameImage {
  /** Set once the picture has arrived. */
  loaded: boolean;
}

export class FrameImageCache<T extends FrameImage> {
  #images = new Map<number, T>();

  constructor(
    private readonly make: (row: number, onLoad: () => void) => T,
    private readonly onArrived: (row: number) => void,
  ) {}

  get size(): number {
    return this.#images.size;
  }

  has(row: number): boolean {
    return this.#images.has(row);
  }

  /** The picture of the row when it has arrived. */
  ready(row: number): T | null {
    const image = this.#images.get(row);
    return image?.loaded ? image : null;
  }

  /** Asks for the row and its neighbours; `rowCount` bounds them. */
  around(current: number, rowCount: number): void {
    for (let offset = 0; offset <= LOAD_AHEAD_ROWS; offset++) {
      for (const row of offset === 0 ? [current] : [current + offset, current - offset]) {
        if (row >= 0 && row < rowCount) this.#request(row, current);
      }
    }
  }

  #request(row: number, current: number): void {
    if (this.#images.has(row)) return;
    if (this.#images.size >= FRAME_CACHE_SIZE) {
      // Map order is insertion order: the first far entry is the oldest one.
      for (const kept of this.#images.keys()) {
        if (Math.abs(kept - current) > KEEP_NEAR_ROWS) {
          this.#images.delete(kept);
          break;
        }
      }
    }
    this.#images.set(
      row,
      this.make(row, () => this.onArrived(row)),
    );
  }
}
