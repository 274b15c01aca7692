import { render } from '@testing-library/svelte';
import { flushSync } from 'svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { VIDEO_OPACITY_KEY } from '$lib/video-player/opacity';
import { installPlayerEnvironment, overlay, renderPlayer } from './testing';
import VideoPlayer from './video-player.svelte';

let env: ReturnType<typeof installPlayerEnvironment>;
beforeEach(() => (env = installPlayerEnvironment()));
afterEach(() => env.restore());

const settle = () => vi.advanceTimersByTimeAsync(0);

function loadMetadata(video: HTMLVideoElement, duration: number) {
  env.media.update(video, { duration, readyState: 1 }, 'loadedmetadata');
}

function timeUpdate(video: HTMLVideoElement, currentTime: number) {
  env.media.update(video, { currentTime }, 'timeupdate');
}

function key(name: string, target: EventTarget = window) {
  target.dispatchEvent(new KeyboardEvent('keydown', { key: name, bubbles: true, cancelable: true }));
  flushSync();
}

describe('video-player playback', () => {
  it('plays a muted, looping video once its metadata is there', async () => {
    const { video, find } = renderPlayer();
    expect([video.muted, video.loop, video.playsInline, video.preload]).toEqual([true, true, true, 'auto']);
    expect(video.querySelector('track')?.kind).toBe('captions');
    loadMetadata(video, 2);
    await settle();
    expect(env.media.play).toHaveBeenCalledTimes(1);
    expect(find('video-play-button')).toHaveAccessibleName('Pause');
  });

  it('shows the first picture instead when it does not autoplay', async () => {
    const { video, find } = renderPlayer({ autoplay: false });
    loadMetadata(video, 2);
    await settle();
    expect(env.media.play).not.toHaveBeenCalled();
    expect(video.currentTime).toBe(0.001);
    expect(find('video-play-button')).toHaveAccessibleName('Play');
  });

  it('leaves a refused autoplay as it is, with the play button ready', async () => {
    const { video, find } = renderPlayer();
    env.media.state(video).refusePlay = true;
    loadMetadata(video, 2);
    await settle();
    expect(find('video-play-button')).toHaveAccessibleName('Play');
    expect(find('video-controls')?.dataset.shown).toBe('true');
  });

  it.each([
    { duration: Number.NaN, times: [0, 1.2, 7], frames: [0, 0, 0], reported: [0, 0, 0] },
    { duration: 2, times: [0, 1 / 30, 1.5, 2], frames: [0, 1, 45, 59], reported: [2, 2, 2, 2] },
  ])(
    'reports time and frame at each time update (duration $duration)',
    ({ duration, times, frames, reported }) => {
      const onTimeUpdate = vi.fn();
      const onFrameUpdate = vi.fn();
      const { video, find } = renderPlayer({ autoplay: false, onTimeUpdate, onFrameUpdate });
      loadMetadata(video, duration);
      for (const time of times) timeUpdate(video, time);
      expect(onFrameUpdate.mock.calls.map(([frame]) => frame as number)).toEqual(frames);
      expect(onTimeUpdate.mock.calls).toEqual(times.map((time, i) => [time, reported[i]]));
      flushSync();
      expect(find('video-clock')).toHaveTextContent(Number.isNaN(duration) ? '0:07 / 0:00' : '0:02 / 0:02');
    },
  );

  it('steps through the speeds, wrapping from 2x to 0.25x, and keeps playing', async () => {
    const onSpeedChange = vi.fn();
    const { video, click, find } = renderPlayer({ onSpeedChange });
    loadMetadata(video, 2);
    await settle();
    const labels = [];
    for (let press = 0; press < 5; press++) {
      click('video-speed-button');
      labels.push(find('video-speed-button')?.textContent?.trim());
    }
    expect(labels).toEqual(['1.5x', '2x', '0.25x', '0.5x', '1x']);
    expect(onSpeedChange.mock.calls.flat()).toEqual([1.5, 2, 0.25, 0.5, 1]);
    expect(video.playbackRate).toBe(1);
    expect(video.paused).toBe(false);
  });

  it('applies the initial rate whenever it changes; a rate off the list continues with the first', async () => {
    const onSpeedChange = vi.fn();
    const { video, find, click, rerender } = renderPlayer({ initialPlaybackRate: 2, onSpeedChange });
    expect(video.playbackRate).toBe(2);
    click('video-speed-button');
    expect(find('video-speed-button')).toHaveTextContent('0.25x');
    await rerender({ initialPlaybackRate: 0.75 });
    expect(video.playbackRate).toBe(0.75);
    expect(find('video-speed-button')).toHaveTextContent('0.75x');
    click('video-speed-button');
    expect(video.playbackRate).toBe(0.25);
    expect(onSpeedChange.mock.calls.flat()).toEqual([2, 0.25, 0.75, 0.25]);
  });

  it('toggles play on a click of the picture, but not of the controls', () => {
    const { video, box, find } = renderPlayer({ autoplay: false });
    box.click();
    expect(video.paused).toBe(false);
    find('video-clock')!.click();
    expect(video.paused).toBe(false);
    box.click();
    expect(video.paused).toBe(true);
  });

  it('scrubs with the pointer over the whole document and plays on after the release', async () => {
    const onTimeUpdate = vi.fn();
    const onFrameUpdate = vi.fn();
    const { video, find } = renderPlayer({ onTimeUpdate, onFrameUpdate });
    loadMetadata(video, 4);
    await settle();
    const bar = find('video-progress')!;
    bar.getBoundingClientRect = () => DOMRect.fromRect({ x: 100, y: 0, width: 400, height: 16 });

    bar.dispatchEvent(new PointerEvent('pointerdown', { clientX: 200, button: 0, bubbles: true }));
    expect(video.paused).toBe(true);
    expect(video.currentTime).toBe(1);
    // Time updates of the seeks do not report while the pointer leads.
    timeUpdate(video, 1);
    document.dispatchEvent(new PointerEvent('pointermove', { clientX: 700 }));
    expect(video.currentTime).toBe(4);
    document.dispatchEvent(new PointerEvent('pointermove', { clientX: 0 }));
    expect(video.currentTime).toBe(0);
    expect(onTimeUpdate.mock.calls).toEqual([
      [1, 4],
      [4, 4],
      [0, 4],
    ]);
    expect(onFrameUpdate.mock.calls.flat()).toEqual([30, 119, 0]);

    document.dispatchEvent(new PointerEvent('pointerup'));
    await settle();
    expect(video.paused).toBe(false);
    document.dispatchEvent(new PointerEvent('pointermove', { clientX: 300 }));
    expect(video.currentTime).toBe(0);
  });

  it('hides the controls after three quiet seconds of playback only', async () => {
    const { video, box, find } = renderPlayer();
    loadMetadata(video, 4);
    await settle();
    const shown = () => (flushSync(), find('video-controls')?.dataset.shown);
    box.dispatchEvent(new MouseEvent('mousemove', { bubbles: true }));
    await vi.advanceTimersByTimeAsync(2999);
    expect(shown()).toBe('true');
    await vi.advanceTimersByTimeAsync(1);
    expect(shown()).toBe('false');
    box.dispatchEvent(new MouseEvent('mousemove', { bubbles: true }));
    expect(shown()).toBe('true');
    box.dispatchEvent(new MouseEvent('mouseleave'));
    expect(shown()).toBe('false');
    // A pointer held on the controls keeps them.
    find('video-controls')!.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true }));
    await vi.advanceTimersByTimeAsync(5000);
    expect(shown()).toBe('true');
    document.dispatchEvent(new PointerEvent('pointerup'));
    await vi.advanceTimersByTimeAsync(3000);
    expect(shown()).toBe('false');
    video.pause();
    expect(shown()).toBe('true');
  });

  it('pauses while the window is hidden and stays paused when it shows again', async () => {
    const { video } = renderPlayer();
    loadMetadata(video, 4);
    await settle();
    let hidden = true;
    vi.spyOn(document, 'hidden', 'get').mockImplementation(() => hidden);
    document.dispatchEvent(new Event('visibilitychange'));
    expect(video.paused).toBe(true);
    hidden = false;
    document.dispatchEvent(new Event('visibilitychange'));
    expect(video.paused).toBe(true);
  });
});

describe('video-player keys', () => {
  it('two players on one page both follow the same key presses', () => {
    const first = renderPlayer({ autoplay: false });
    const second = renderPlayer({ autoplay: false });
    for (const { video } of [first, second]) loadMetadata(video, 10);
    key(' ');
    expect([first.video.paused, second.video.paused]).toEqual([false, false]);
    key('ArrowRight');
    key('ArrowRight');
    key('ArrowLeft');
    expect([first.video.currentTime, second.video.currentTime]).toEqual([1.001, 1.001]);
  });

  it('moves a second at a time within the video and leaves text fields alone', () => {
    const { video } = renderPlayer({ autoplay: false });
    loadMetadata(video, 1.5);
    key('ArrowLeft');
    expect(video.currentTime).toBe(0);
    key('ArrowRight');
    key('ArrowRight');
    expect(video.currentTime).toBe(1.5);
    const field = document.body.appendChild(document.createElement('textarea'));
    key(' ', field);
    key('ArrowLeft', field);
    expect([video.paused, video.currentTime]).toEqual([true, 1.5]);
  });

  it('toggles the window-filling fullscreen with "f" and leaves it with Escape', () => {
    const { box, find } = renderPlayer();
    key('f');
    expect(box.dataset.fullscreen).toBe('true');
    expect(box).toHaveClass('fixed', 'inset-0', 'rounded-none');
    expect(find('video-fullscreen-button')).toHaveAccessibleName('Exit fullscreen');
    key('Escape');
    expect(box.dataset.fullscreen).toBeUndefined();
    // The document leaving the system's fullscreen ends the player's own too.
    key('f');
    document.dispatchEvent(new Event('fullscreenchange'));
    flushSync();
    expect(box.dataset.fullscreen).toBeUndefined();
  });

  it('stops listening once removed', () => {
    const { video, unmount } = renderPlayer({ autoplay: false });
    loadMetadata(video, 4);
    unmount();
    key(' ');
    expect(env.media.play).not.toHaveBeenCalled();
    expect(vi.getTimerCount()).toBe(0);
  });

  it("ends its video's player once removed, rather than when the element is collected", async () => {
    const { video, unmount } = renderPlayer();
    loadMetadata(video, 4);
    await settle();
    expect(video.getAttribute('src')).toBeTruthy();
    const sourceAtLoad: (string | null)[] = [];
    vi.spyOn(HTMLMediaElement.prototype, 'load').mockImplementation(function (this: HTMLMediaElement) {
      sourceAtLoad.push(this.getAttribute('src'));
    });
    unmount();
    expect({ paused: video.paused, sourceAtLoad }).toEqual({ paused: true, sourceAtLoad: [null] });
  });
});

describe('video-player overlay controls', () => {
  it('shows no overlay controls without a valid pose document', () => {
    for (const poseOverlay of [null, { ...overlay, version: 2 }, { ...overlay, width: 0 }]) {
      const { find, unmount } = renderPlayer({ poseOverlay: poseOverlay as never });
      expect(find('video-points-toggle')).toBeNull();
      expect(find('pose-overlay')).toBeNull();
      unmount();
    }
  });

  it('toggles the points, cycles the trail while they show, and starts a new video with points and no trail', async () => {
    const { find, click, rerender } = renderPlayer({ poseOverlay: overlay });
    expect(find('video-points-toggle')).toHaveAttribute('aria-pressed', 'true');
    expect(find('pose-overlay')).not.toBeNull();
    const titles = [];
    for (let press = 0; press < 3; press++) {
      click('video-trail-button');
      titles.push(find('video-trail-button')?.title);
    }
    expect(titles).toEqual(['Trail fixed to the ground', 'Trail relative to the horse', 'No trail']);
    click('video-trail-button');
    click('video-points-toggle');
    expect(find('video-points-toggle')).toHaveAttribute('aria-pressed', 'false');
    expect(find('pose-overlay')).toBeNull();
    expect(find('video-trail-button')).toBeNull();
    expect(find('video-visibility')).toBeNull();

    await rerender({ src: 'blob:app://localhost/other' });
    expect(find('video-points-toggle')).toHaveAttribute('aria-pressed', 'true');
    expect(find('video-trail-button')?.dataset.trail).toBe('none');
  });

  it.each([
    { stored: '0.4', opacity: '0.4' },
    { stored: '1.2', opacity: '' },
    { stored: '-1', opacity: '' },
    { stored: 'half', opacity: '' },
  ])('fades the picture under the points to a stored visibility of $stored', ({ stored, opacity }) => {
    localStorage.setItem(VIDEO_OPACITY_KEY, stored);
    const { video, box, click } = renderPlayer({ poseOverlay: overlay });
    expect(video.style.opacity).toBe(opacity);
    expect(box).toHaveClass(opacity ? 'bg-background' : 'bg-black');
    click('video-points-toggle');
    expect(video.style.opacity).toBe('');
    expect(box).toHaveClass('bg-black');
  });
});

describe('video-player mini player', () => {
  function scrollTo(frame: HTMLElement, top: number) {
    frame.getBoundingClientRect = () => DOMRect.fromRect({ x: 0, y: top, width: 640, height: 360 });
    window.dispatchEvent(new Event('scroll'));
    flushSync();
  }

  it('floats beside the sidebar while scrolled away, until dismissed or back in view', async () => {
    const inset = document.body.appendChild(document.createElement('div'));
    inset.dataset.slot = 'sidebar-inset';
    inset.getBoundingClientRect = () => DOMRect.fromRect({ x: 256, y: 0, width: 800, height: 800 });
    const { frame, box, find, click } = renderPlayer({ poseOverlay: overlay });

    scrollTo(frame, -300);
    expect(box.dataset.mini).toBe('true');
    expect([box.style.top, box.style.left, box.style.width, frame.style.height]).toEqual([
      '72px',
      '272px',
      '320px',
      '360px',
    ]);
    expect(find('video-points-toggle')).toBeNull();
    await vi.advanceTimersByTimeAsync(20);

    click('video-mini-close');
    expect(box.dataset.mini).toBeUndefined();
    await vi.advanceTimersByTimeAsync(20);
    scrollTo(frame, -310);
    expect(box.dataset.mini).toBeUndefined();
    scrollTo(frame, 100);
    scrollTo(frame, -300);
    expect(box.dataset.mini).toBe('true');
    await vi.advanceTimersByTimeAsync(20);
    scrollTo(frame, 100);
    expect(box.dataset.mini).toBeUndefined();
  });

  it('never shows with disablePip', () => {
    const { frame, box } = renderPlayer({ disablePip: true });
    scrollTo(frame, -300);
    expect(box.dataset.mini).toBeUndefined();
  });

  it('gives way to fullscreen', () => {
    const { frame, box } = renderPlayer();
    scrollTo(frame, -300);
    key('f');
    expect(box.dataset.mini).toBeUndefined();
    expect(box.dataset.fullscreen).toBe('true');
  });
});

it('renders with its own classes on the box and the video', () => {
  const { container } = render(VideoPlayer, {
    props: { src: 'blob:x', class: 'max-w-xl', videoClass: 'aspect-video object-cover' },
  });
  expect(container.querySelector('[data-slot="video-player"]')).toHaveClass('max-w-xl');
  expect(container.querySelector('video')).toHaveClass('aspect-video', 'object-cover');
});
