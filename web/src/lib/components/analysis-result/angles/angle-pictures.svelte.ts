// The loading of the leg pictures: the angles may arrive after the tab opened, so the tab waits
// for them before it says there are none, and then fetches every step's picture at once.

import { angleImageCacheService, type AngleImages } from '$lib/services/analysis/listing/caches';
import type { Foot } from '$lib/services/analysis';
import { ANGLE_FEET, type PerFoot } from './angle-steps';

export const ANGLES_WAIT_MS = 10_000;

export interface AngleAnalysis {
  analysisId?: string | null;
  angles?: PerFoot<number | null> | null;
  devAngleImageUrls?: PerFoot<string | null> | null;
}

export type PictureError = { key: string } | { text: string } | null;

type Fetch = (id: string, counts: Partial<Record<Foot, number>>) => Promise<AngleImages>;

export class AnglePictures {
  #loading = $state(false);
  #error = $state<PictureError>(null);
  #pictures = $state<PerFoot<string | null> | null>(null);
  #timer: ReturnType<typeof setTimeout> | null = null;
  #current: AngleAnalysis | null = null;
  #fetch: Fetch;

  constructor(fetch: Fetch = (id, counts) => angleImageCacheService.getAllAngleImages(id, counts)) {
    this.#fetch = fetch;
  }

  get loading() {
    return this.#loading;
  }
  get error() {
    return this.#error;
  }
  get pictures() {
    return this.#pictures;
  }

  /** Starts over for a changed analysis. */
  async load(analysis: AngleAnalysis): Promise<void> {
    this.#current = analysis;
    if (!analysis.analysisId) {
      this.#error = { key: 'analysisComponents.anglesTab.invalidId' };
      return;
    }
    this.#cancelWait();
    this.#loading = true;
    this.#error = null;
    if (!analysis.angles) {
      this.#timer = setTimeout(() => {
        this.#timer = null;
        if (this.#current?.angles) return;
        this.#loading = false;
        this.#error = { key: 'analysisComponents.anglesTab.noData' };
      }, ANGLES_WAIT_MS);
      return;
    }
    try {
      if (analysis.devAngleImageUrls) {
        console.info('[DEV] Using local angle images');
        this.#pictures = analysis.devAngleImageUrls;
      } else {
        const counts = Object.fromEntries(
          ANGLE_FEET.map(({ foot }) => [foot, analysis.angles?.[foot]?.length ?? 0]),
        );
        const pictures = await this.#fetch(analysis.analysisId, counts);
        // A newer analysis may have been handed in meanwhile: its own load decides.
        if (this.#current === analysis) this.#pictures = pictures;
      }
    } catch (error) {
      console.error('Error loading angle images:', error);
      const message = error instanceof Error ? error.message : '';
      this.#error = message ? { text: message } : { key: 'analysisComponents.anglesTab.failedLoad' };
    } finally {
      if (this.#current === analysis) this.#loading = false;
    }
  }

  dispose(): void {
    this.#cancelWait();
  }

  #cancelWait(): void {
    if (this.#timer) clearTimeout(this.#timer);
    this.#timer = null;
  }
}
