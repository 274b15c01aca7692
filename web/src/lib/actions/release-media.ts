// `use:releaseMediaOnDestroy` on a <video> or <audio>: its player ends with the element's page
// rather than when the element is collected.

import type { Action } from 'svelte/action';
import { releaseMedia } from '$lib/video-player/release-media';

export const releaseMediaOnDestroy: Action<HTMLMediaElement> = (media) => ({
  destroy: () => releaseMedia(media),
});
