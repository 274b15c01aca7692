// The video of the result page: the clean video with the body points drawn over it when the pose
// document is there, else the video with the points burnt in, tried three times with growing pauses.
// The video is held as an object URL, released when it is replaced or the page lets it go.

import type { PoseOverlay } from '$lib/pose';
import { analysisVideoKey, getAnalysisVideoUrl, getCleanVideoUrl } from '$lib/services/analysis';

export const VIDEO_TRIES = 3;
export const VIDEO_RETRY_STEP_MS = 2000;

export interface VideoSubject {
  analysisId: string;
  resultVersion?: unknown;
}

export type VideoErrorKey = 'analysisDetails.videoUnavailable' | 'analysisDetails.videoError';

const wait = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

async function caches() {
  const [{ videoCacheService }, { analysisResultCacheService }] = await Promise.all([
    import('$lib/services/analysis/listing/caches/video-cache'),
    import('$lib/services/analysis/listing/caches/result-cache'),
  ]);
  return { videoCacheService, analysisResultCacheService };
}

export class ResultVideo {
  url = $state('');
  loading = $state(false);
  error = $state<VideoErrorKey | ''>('');
  tried = $state(false);
  poseOverlay = $state.raw<PoseOverlay | null>(null);

  // The memory keys this page loaded, dropped from the cache's memory when the page lets go.
  #keys: string[] = [];
  #session = 0;

  /**
   * Loads the video once; `isCurrent` tells whether the page still shows this analysis, so that a
   * late answer for an analysis the user has left is dropped.
   */
  async load(
    subject: VideoSubject | null,
    force = false,
    isCurrent: () => boolean = () => true,
  ): Promise<void> {
    if (this.loading || this.tried || !subject) return;
    const session = this.#session;
    const live = () => session === this.#session && isCurrent();
    this.loading = true;
    this.error = '';
    this.poseOverlay = null;
    try {
      const { videoCacheService, analysisResultCacheService } = await caches();
      const version = typeof subject.resultVersion === 'number' ? subject.resultVersion : 0;
      const key = analysisVideoKey(subject.analysisId, version);
      const overlay = await analysisResultCacheService
        .getPoseOverlay(subject.analysisId, version)
        .catch(() => null);
      let video: Blob | null = null;
      let shownOverlay: PoseOverlay | null = null;
      if (overlay) {
        this.#remember(`${key}-clean`);
        video = await videoCacheService.getVideo(
          `${key}-clean`,
          () => getCleanVideoUrl(subject.analysisId),
          force,
        );
        if (video) shownOverlay = overlay;
      }
      for (let attempt = 1; !video && attempt <= VIDEO_TRIES && live(); attempt++) {
        this.#remember(key);
        video = await videoCacheService.getVideo(
          key,
          () => getAnalysisVideoUrl(subject.analysisId),
          force || attempt > 1,
        );
        if (!video && attempt < VIDEO_TRIES) await wait(attempt * VIDEO_RETRY_STEP_MS);
      }
      if (!live()) return;
      if (video) {
        this.#releaseUrl();
        this.url = URL.createObjectURL(video);
        this.poseOverlay = shownOverlay;
      } else {
        console.warn(`No video for analysis ${subject.analysisId}`);
        this.error = 'analysisDetails.videoUnavailable';
      }
    } catch (error) {
      console.error('Error loading the analysis video:', error);
      if (live()) this.error = 'analysisDetails.videoError';
    } finally {
      if (session === this.#session) {
        this.tried = true;
        this.loading = false;
      }
    }
  }

  /** Loads again, downloading afresh; answers the error text key when it fails again. */
  async retry(subject: VideoSubject | null, isCurrent?: () => boolean): Promise<VideoErrorKey | ''> {
    this.tried = false;
    await this.load(subject, true, isCurrent);
    return this.error;
  }

  #remember(key: string) {
    if (!this.#keys.includes(key)) this.#keys.push(key);
  }

  #releaseUrl() {
    if (this.url) URL.revokeObjectURL(this.url);
    this.url = '';
  }

  /** Lets the video go: releases the URL, clears the state and the cache's memory copies. */
  async release(): Promise<void> {
    this.#session++;
    this.#releaseUrl();
    this.loading = false;
    this.error = '';
    this.tried = false;
    this.poseOverlay = null;
    const keys = this.#keys;
    this.#keys = [];
    if (keys.length === 0) return;
    const { videoCacheService } = await caches();
    for (const key of keys) videoCacheService.clearMemory(key);
  }
}
