// A media element that has left the page keeps its player (the decoder, its threads, the buffered
// and decoded frames) until the element is collected, which may be long after, or never while a
// listener still reaches it. Emptying its source ends the player at once.
//
// Not while the player is still opening its source, though: then the demuxer's thread may be
// waiting for the page's thread, and tearing the pipeline down from the page's thread waits for
// the demuxer, so the web process hangs for good (seen with GStreamer 1.22 when the new-analysis
// wizard moved on while its preview was still loading). Such an element is released once it has
// its metadata, or has failed, whichever comes first.

const SETTLED = ['loadedmetadata', 'error', 'abort', 'emptied'] as const;

function isOpeningSource(media: HTMLMediaElement): boolean {
  return (
    media.networkState === HTMLMediaElement.NETWORK_LOADING &&
    media.readyState < HTMLMediaElement.HAVE_METADATA
  );
}

function endPlayer(media: HTMLMediaElement): void {
  media.pause();
  media.removeAttribute('src');
  media.srcObject = null;
  media.load();
}

export function releaseMedia(media: HTMLMediaElement): void {
  if (!isOpeningSource(media)) {
    endPlayer(media);
    return;
  }
  const settled = () => {
    for (const type of SETTLED) media.removeEventListener(type, settled);
    endPlayer(media);
  };
  for (const type of SETTLED) media.addEventListener(type, settled);
}
