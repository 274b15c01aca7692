import { describe, expect, it } from 'vitest';

import { releaseMedia } from './release-media';

// A media element whose loading state the test sets; jsdom's own never loads anything.
function mediaAt(networkState: number, readyState: number) {
  const media = document.createElement('video');
  media.setAttribute('src', 'blob:app://localhost/clip');
  Object.defineProperty(media, 'networkState', { get: () => networkState, configurable: true });
  Object.defineProperty(media, 'readyState', { get: () => readyState, configurable: true });
  const loads: number[] = [];
  media.load = () => loads.push(1);
  media.pause = () => {};
  return { media, loads };
}

describe('releaseMedia', () => {
  it.each([
    ['idle, nothing loaded', HTMLMediaElement.NETWORK_IDLE, HTMLMediaElement.HAVE_NOTHING],
    ['without a source', HTMLMediaElement.NETWORK_NO_SOURCE, HTMLMediaElement.HAVE_NOTHING],
    ['loading with its metadata', HTMLMediaElement.NETWORK_LOADING, HTMLMediaElement.HAVE_METADATA],
    ['playing', HTMLMediaElement.NETWORK_IDLE, HTMLMediaElement.HAVE_ENOUGH_DATA],
  ])('ends the player at once when %s', (_, network, ready) => {
    const { media, loads } = mediaAt(network, ready);
    releaseMedia(media);
    expect(media.hasAttribute('src')).toBe(false);
    expect(loads).toHaveLength(1);
  });

  it.each(['loadedmetadata', 'error', 'abort'])(
    'waits while the source is still opening, then ends the player once on "%s"',
    (event) => {
      const { media, loads } = mediaAt(HTMLMediaElement.NETWORK_LOADING, HTMLMediaElement.HAVE_NOTHING);
      releaseMedia(media);
      expect(media.hasAttribute('src')).toBe(true);
      expect(loads).toHaveLength(0);
      media.dispatchEvent(new Event(event));
      media.dispatchEvent(new Event('loadedmetadata'));
      expect(media.hasAttribute('src')).toBe(false);
      expect(loads).toHaveLength(1);
    },
  );
});
