import { render } from '@testing-library/svelte';
import { flushSync } from 'svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { PoseOverlay } from '$lib/pose';
import { poseDocument } from '$lib/pose/testing/documents';
import { RecordingContext } from '$lib/pose/testing/recordingContext';
import PoseOverlayLayer from './pose-overlay-layer.svelte';

// 300 rows in which the head stands at x = 10 + row, so the row drawn can be read off the canvas.
const rows = Array.from({ length: 300 }, (_, row) => [10 + row, 20, 60, 40]);
const trailed = poseDocument({ bodyparts: ['head', 'back'], points: rows });
// Each row its own stretch of footage, so that no smoothing moves the points.
const overlay = { ...trailed, sourceRanges: rows.map((_, row): [number, number, number] => [row, row, row]) };

// A video element whose playback the test sets: jsdom plays no media.
function fakeVideo() {
  const video = document.createElement('video');
  const state = { currentTime: 0, paused: true, seeking: false, readyState: 4, playbackRate: 1 };
  for (const key of Object.keys(state) as (keyof typeof state)[]) {
    Object.defineProperty(video, key, {
      get: () => state[key],
      set: (value: never) => (state[key] = value),
      configurable: true,
    });
  }
  const box = {
    offsetLeft: 12,
    offsetTop: 8,
    offsetWidth: 640,
    offsetHeight: 360,
    videoWidth: 1280,
    videoHeight: 720,
  };
  for (const [key, value] of Object.entries(box)) Object.defineProperty(video, key, { value });
  video.getBoundingClientRect = () => DOMRect.fromRect({ x: 100, y: 50, width: 640, height: 360 });
  return Object.assign(video, { state });
}

function setUp(props: Partial<{ trail: boolean; trailMode: 'ground' | 'horse'; overlay: PoseOverlay }> = {}) {
  const context = new RecordingContext();
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(context as never);
  const player = document.createElement('div');
  const video = fakeVideo();
  const controls = document.createElement('div');
  controls.dataset.controls = '';
  player.append(video, controls);
  document.body.append(player);
  const onPlayerClick = vi.fn();
  player.addEventListener('click', onPlayerClick);
  const result = render(PoseOverlayLayer, {
    target: player,
    props: { video, overlay, labelFor: (name: string) => `label of ${name}`, ...props },
  });
  // The row whose head was drawn last; -1 when nothing is on the canvas.
  const drawnRow = () => {
    const head = context.dots[0];
    return head ? Math.round(head.x / 2) - 10 : -1;
  };
  // The label as the page shows it once Svelte has applied pending updates.
  const label = () => {
    flushSync();
    return player.querySelector<HTMLElement>('[data-slot="pose-overlay-label"]');
  };
  return { context, player, video, controls, onPlayerClick, drawnRow, label, ...result };
}

function pointer(target: Element, type: string, pointerType: string, clientX: number, clientY: number) {
  target.dispatchEvent(new PointerEvent(type, { pointerType, clientX, clientY, bubbles: true }));
}

// The head of row r is drawn at (2 * (10 + r), 40) inside the video, which starts at (100, 50).
const headOnScreen = (row: number): [number, number] => [100 + 2 * (10 + row), 50 + 40];

beforeEach(() => {
  vi.useFakeTimers();
  vi.stubGlobal(
    'ResizeObserver',
    class {
      observe() {}
      disconnect() {}
    },
  );
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
  document.body.innerHTML = '';
});

describe('pose-overlay-layer', () => {
  it('covers the video box at device resolution and follows every seek of a paused video', async () => {
    const { context, video, drawnRow, container } = setUp();
    const canvas = container.querySelector('canvas')!;
    expect([canvas.style.left, canvas.style.top, canvas.style.width, canvas.style.height]).toEqual([
      '12px',
      '8px',
      '640px',
      '360px',
    ]);
    expect([canvas.width, canvas.height]).toEqual([640, 360]);
    expect(canvas.getAttribute('aria-hidden')).toBe('true');
    expect(context.calls.slice(-3)).toEqual([
      'setTransform(1,0,0,1,0,0)',
      'clearRect(0,0,640,360)',
      'scale(1,1)',
    ]);
    expect(drawnRow()).toBe(0);
    for (const row of [50, 51, 52, 20]) {
      video.currentTime = row / 30;
      video.dispatchEvent(new Event('seeked'));
      expect(drawnRow()).toBe(row);
    }
    await vi.advanceTimersByTimeAsync(1000);
    expect(drawnRow()).toBe(20);
  });

  it('draws ahead of the element time while playing and stops drawing on pause', async () => {
    const { video, drawnRow } = setUp();
    const startedAt = performance.now();
    // The element's time runs with the (fake) page clock from 1 s on.
    Object.defineProperty(video, 'currentTime', {
      get: () => 1 + (performance.now() - startedAt) / 1000,
      configurable: true,
    });
    video.state.paused = false;
    video.dispatchEvent(new Event('play'));
    await vi.advanceTimersByTimeAsync(500);
    // 1.5 s is row 45; the lead (a display frame and 25 ms in this web view) shows row 46.
    expect(drawnRow()).toBe(46);
    video.state.paused = true;
    video.dispatchEvent(new Event('pause'));
    await vi.advanceTimersByTimeAsync(100);
    expect(vi.getTimerCount()).toBe(0);
  });

  it('labels the point under the mouse, but not under the controls, and clears the label on leaving', () => {
    const { context, player, video, controls, label } = setUp();
    pointer(video, 'pointermove', 'mouse', ...headOnScreen(0));
    expect(label()).toHaveTextContent('label of head');
    expect(label()!.style.left).toBe(`${12 + 20}px`);
    expect(label()!.style.top).toBe(`${8 + 40 - 10}px`);
    expect(context.rings).toHaveLength(1);

    pointer(controls, 'pointermove', 'mouse', ...headOnScreen(0));
    expect(label()).toBeNull();
    expect(context.rings).toEqual([]);

    pointer(video, 'pointermove', 'mouse', 100 + 120, 50 + 80);
    expect(label()).toHaveTextContent('label of back');
    player.dispatchEvent(new PointerEvent('pointerleave', { pointerType: 'mouse' }));
    expect(label()).toBeNull();
  });

  it('moves the label with its point and removes it when the point leaves the picture', () => {
    const overlayWithGap = poseDocument({
      bodyparts: ['head'],
      points: [[10, 20], [12, 20], [-1, -1], ...Array.from({ length: 10 }, () => [40, 20])],
      sourceRanges: [
        [0, 0, 0],
        [1, 1, 1],
        [2, 2, 12],
      ],
    });
    const { video, label } = setUp({ overlay: overlayWithGap });
    pointer(video, 'pointermove', 'mouse', ...headOnScreen(0));
    video.currentTime = 1 / 30;
    video.dispatchEvent(new Event('seeked'));
    expect(label()!.style.left).toBe(`${12 + 24}px`);
    video.currentTime = 2 / 30;
    video.dispatchEvent(new Event('seeked'));
    expect(label()).toBeNull();
  });

  it('labels a tapped point for 2.5 s and keeps the tap from toggling playback', async () => {
    const { video, onPlayerClick, label } = setUp();
    // A finger 20 px off the point still reaches it.
    const [x, y] = headOnScreen(0);
    video.dispatchEvent(new PointerEvent('pointerdown', { pointerType: 'touch', bubbles: true }));
    pointer(video, 'pointerup', 'touch', x + 20, y);
    video.dispatchEvent(new MouseEvent('click', { bubbles: true }));
    expect(label()).toHaveTextContent('label of head');
    expect(onPlayerClick).not.toHaveBeenCalled();

    await vi.advanceTimersByTimeAsync(2499);
    expect(label()).not.toBeNull();
    await vi.advanceTimersByTimeAsync(1);
    expect(label()).toBeNull();

    // A tap beside every point is an ordinary click.
    video.dispatchEvent(new PointerEvent('pointerdown', { pointerType: 'touch', bubbles: true }));
    pointer(video, 'pointerup', 'touch', x, y + 200);
    video.dispatchEvent(new MouseEvent('click', { bubbles: true }));
    expect(onPlayerClick).toHaveBeenCalledOnce();
  });

  it('redraws at once when the trail is turned on or off', async () => {
    const { context, video, rerender } = setUp({ overlay: trailed });
    video.currentTime = 5 / 30;
    video.dispatchEvent(new Event('seeked'));
    expect(context.lines).toEqual([]);
    await rerender({ trail: true });
    // Five steps back to row 0 for each of the two parts.
    expect(context.lines).toHaveLength(2 * 5);
    await rerender({ trail: false });
    expect(context.lines).toEqual([]);
  });

  it('draws a new document at once at the same time', async () => {
    const { context, video, rerender } = setUp();
    video.currentTime = 10 / 30;
    video.dispatchEvent(new Event('seeked'));
    const shifted = { ...overlay, points: overlay.points.map(([x, ...rest]) => [x! + 100, ...rest]) };
    await rerender({ overlay: shifted });
    expect(context.dots[0]!.x).toBe(2 * (10 + 10 + 100));
  });

  it('leaves nothing behind when removed', async () => {
    const { context, video, unmount, container } = setUp();
    const canvas = container.querySelector('canvas')!;
    video.state.paused = false;
    video.dispatchEvent(new Event('play'));
    await vi.advanceTimersByTimeAsync(100);
    unmount();
    const calls = context.calls.length;
    video.currentTime = 3;
    video.dispatchEvent(new Event('seeked'));
    pointer(video, 'pointermove', 'mouse', ...headOnScreen(0));
    await vi.advanceTimersByTimeAsync(100);
    expect(context.calls).toHaveLength(calls);
    expect(vi.getTimerCount()).toBe(0);
    // Its pixels go with it, not when the element is collected.
    expect([canvas.width, canvas.height]).toEqual([0, 0]);
  });
});
