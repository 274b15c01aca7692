// The comparison page's state: the horse's name, the entries oldest first, the chosen pair, the
// shared playback rate and each entry's video. Answers that arrive after the page was left are
// dropped.

import { fetchAnalysisVideo } from '$lib/services/analysis/listing/downloads';
import { getHorse } from '$lib/services/horses/get-horse';
import { buildComparisonEntry, type ComparisonEntry } from './comparison-entry';

export interface VideoState {
  url: string | null;
  loading: boolean;
  /** A translation key. */
  error: string | null;
}

const byDate = (a: ComparisonEntry, b: ComparisonEntry) => Date.parse(a.date) - Date.parse(b.date);

/** The pair that pressing an entry's date on the over-time strip selects. */
export const pairForEntry = (index: number): [number, number] => (index <= 0 ? [0, 1] : [index - 1, index]);

export class ComparisonPage {
  #horseName = $state<string | null>(null);
  #loading = $state(true);
  #failed = $state(false);
  #entries = $state.raw<ComparisonEntry[]>([]);
  #pair = $state<[number, number]>([0, 1]);
  #videos = $state<Record<string, VideoState>>({});
  rate = $state(1);
  #left = false;

  get horseName() {
    return this.#horseName;
  }
  get loading() {
    return this.#loading;
  }
  get failed() {
    return this.#failed;
  }
  get entries() {
    return this.#entries;
  }
  get pair(): readonly [number, number] {
    return this.#pair;
  }
  get earlier(): ComparisonEntry | undefined {
    return this.#entries[this.#pair[0]];
  }
  get later(): ComparisonEntry | undefined {
    return this.#entries[this.#pair[1]];
  }
  video = (id: string): VideoState => this.#videos[id] ?? { url: null, loading: false, error: null };

  /** Resolves false when loading failed; the caller tells the user. */
  async load(horseId: string, ids: readonly string[]): Promise<boolean> {
    this.#loading = true;
    this.#failed = false;
    try {
      const [horse, ...entries] = await Promise.all([
        getHorse(horseId),
        ...ids.map((id) => buildComparisonEntry(id)),
      ]);
      if (this.#left) return true;
      this.#horseName = horse.name ?? '';
      this.#entries = entries.sort(byDate);
      this.#pair = [this.#entries.length - 2, this.#entries.length - 1];
      this.#loading = false;
    } catch (error) {
      if (this.#left) return true;
      console.error('Failed to load the compared analyses:', error);
      this.#failed = true;
      this.#loading = false;
      return false;
    }
    this.#loadPairVideos();
    this.#entries.forEach((_, index) => {
      if (!this.#pair.includes(index)) void this.loadVideo(index);
    });
    return true;
  }

  choose(earlier: number, later: number) {
    const pair: [number, number] = earlier < later ? [earlier, later] : [later, earlier];
    if (pair[0] < 0 || pair[1] >= this.#entries.length || pair[0] === pair[1]) return;
    this.#pair = pair;
    this.#loadPairVideos();
  }

  /** Loads an entry's video once; again only after an error (Retry). */
  async loadVideo(index: number): Promise<void> {
    const entry = this.#entries[index];
    if (!entry) return;
    const current = this.video(entry.id);
    if (current.loading || current.url) return;
    this.#videos[entry.id] = { url: null, loading: true, error: null };
    let next: VideoState;
    try {
      const video = await fetchAnalysisVideo(entry.id, entry.resultVersion);
      next = video?.videoUrl
        ? { url: video.videoUrl, loading: false, error: null }
        : { url: null, loading: false, error: 'analysisDetails.videoUnavailable' };
    } catch {
      next = { url: null, loading: false, error: 'analysisDetails.videoError' };
    }
    if (!this.#left) this.#videos[entry.id] = next;
  }

  leave() {
    this.#left = true;
  }

  #loadPairVideos() {
    for (const index of this.#pair) void this.loadVideo(index);
  }
}
