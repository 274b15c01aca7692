// A media element that has left the page keeps its player (the decoder, its threads, the buffered
// and decoded frames) until the element is collected, which may be long after, or never while a
// listener still reaches it. Emptying its source ends the player at once.

export function releaseMedia(media: HTMLMediaElement): void {
  media.pause();
  media.removeAttribute('src');
  media.srcObject = null;
  media.load();
}
