// Rendering the player in tests, over the fake media of the video-player module.

import { render } from '@testing-library/svelte';
import { flushSync, type ComponentProps } from 'svelte';
import { vi } from 'vitest';
import { poseDocument } from '$lib/pose/testing/documents';
import { installFakeRecording, installFakeVideo } from '$lib/video-player/testing/fake-media';
import VideoPlayer from './video-player.svelte';

export type PlayerProps = ComponentProps<typeof VideoPlayer>;

export const overlay = poseDocument({ bodyparts: ['head'], points: [[10, 20]] });

// The media fakes, the observers jsdom lacks and fake timers; answers what the tests drive.
export function installPlayerEnvironment() {
  vi.useFakeTimers();
  vi.stubGlobal(
    'ResizeObserver',
    class {
      observe() {}
      unobserve() {}
      disconnect() {}
    },
  );
  const media = installFakeVideo();
  const recording = installFakeRecording();
  return {
    media,
    recording,
    restore() {
      media.restore();
      recording.restore();
      vi.useRealTimers();
      vi.unstubAllGlobals();
      localStorage.clear();
      document.body.innerHTML = '';
    },
  };
}

export function renderPlayer(props: Partial<PlayerProps> = {}) {
  const result = render(VideoPlayer, { props: { src: 'blob:app://localhost/clip', ...props } });
  const { container } = result;
  const find = (slot: string) => container.querySelector<HTMLElement>(`[data-slot="${slot}"]`);
  return {
    ...result,
    video: container.querySelector('video')!,
    box: find('video-player-box')!,
    frame: find('video-player')!,
    find,
    click: (slot: string) => {
      find(slot)!.click();
      flushSync();
    },
  };
}
