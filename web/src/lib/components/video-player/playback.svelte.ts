// The playing state of one player, kept in step with its video element's events, and the
// operations of its controls: play and pause, speed, seeking and scrubbing.

import { clampTime, frameAt, knownDuration } from '$lib/video-player/timeline';
import { nextPlaybackRate } from '$lib/video-player/speeds';

export interface PlaybackSettings {
  autoplay: boolean;
  fps: number;
  onTimeUpdate?: (current: number, duration: number) => void;
  onFrameUpdate?: (frame: number) => void;
  onSpeedChange?: (rate: number) => void;
}

// Without autoplay the video is moved just off its start, so that the first picture shows.
export const FIRST_PICTURE_SECONDS = 0.001;
// The arrow keys move this far.
export const KEY_SEEK_SECONDS = 1;

// A refused play request (autoplay rules, a source that went away) leaves the play button as it is.
function play(video: HTMLVideoElement): Promise<boolean> {
  return video.play().then(
    () => true,
    () => false,
  );
}

export class PlayerPlayback {
  #playing = $state(false);
  #currentTime = $state(0);
  #duration = $state(0);
  #rate = $state(1);
  #scrubbing = $state(false);
  #resumeAfterScrub = false;

  constructor(
    private readonly video: () => HTMLVideoElement | null,
    private readonly settings: () => PlaybackSettings,
  ) {}

  get playing(): boolean {
    return this.#playing;
  }
  get currentTime(): number {
    return this.#currentTime;
  }
  get duration(): number {
    return this.#duration;
  }
  get rate(): number {
    return this.#rate;
  }
  get scrubbing(): boolean {
    return this.#scrubbing;
  }

  private report(seconds: number): void {
    const { fps, onTimeUpdate, onFrameUpdate } = this.settings();
    onTimeUpdate?.(seconds, this.#duration);
    onFrameUpdate?.(frameAt(seconds, this.#duration, fps));
  }

  onLoadedMetadata(): void {
    const video = this.video();
    if (!video) return;
    this.#duration = knownDuration(video.duration);
    // Loading a source resets the element's rate; the chosen speed stays.
    video.playbackRate = this.#rate;
    if (!this.settings().autoplay) {
      video.currentTime = FIRST_PICTURE_SECONDS;
      return;
    }
    void play(video).then((started) => {
      if (started) this.#playing = true;
    });
  }

  onDurationChange(): void {
    const video = this.video();
    if (video) this.#duration = knownDuration(video.duration);
  }

  onTimeUpdate(): void {
    const video = this.video();
    if (!video || this.#scrubbing) return;
    this.#currentTime = video.currentTime;
    this.report(video.currentTime);
  }

  onPlay(): void {
    this.#playing = true;
  }

  onPause(): void {
    this.#playing = false;
  }

  onEnded(): void {
    if (!this.video()?.loop) this.#playing = false;
  }

  togglePlay(): void {
    const video = this.video();
    if (!video) return;
    if (video.paused) void play(video);
    else video.pause();
  }

  pause(): void {
    this.video()?.pause();
  }

  setRate(rate: number): void {
    this.#rate = rate;
    this.settings().onSpeedChange?.(rate);
    const video = this.video();
    if (!video) return;
    video.playbackRate = rate;
    if (this.#playing) void play(video);
  }

  cycleSpeed(): void {
    this.setRate(nextPlaybackRate(this.#rate));
  }

  seekBy(seconds: number): void {
    const video = this.video();
    if (!video) return;
    video.currentTime = clampTime(video.currentTime + seconds, this.#duration);
    this.#currentTime = video.currentTime;
  }

  private seekToShare(share: number): void {
    const video = this.video();
    if (!video) return;
    const seconds = Math.min(1, Math.max(0, share)) * this.#duration;
    video.currentTime = seconds;
    this.#currentTime = seconds;
    this.report(seconds);
  }

  // A press on the progress bar: the video holds still while the pointer moves it.
  startScrub(share: number): void {
    const video = this.video();
    if (!video) return;
    this.#resumeAfterScrub = !video.paused;
    if (this.#resumeAfterScrub) video.pause();
    this.#scrubbing = true;
    this.seekToShare(share);
  }

  scrub(share: number): void {
    if (this.#scrubbing) this.seekToShare(share);
  }

  endScrub(): void {
    if (!this.#scrubbing) return;
    this.#scrubbing = false;
    const video = this.video();
    if (video && this.#resumeAfterScrub) void play(video);
    this.#resumeAfterScrub = false;
  }
}
