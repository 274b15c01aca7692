// The file behind the player's download button: the video recorded with what the player draws
// over it; where this web view cannot record a canvas, the same drawn frame by frame and encoded
// on the native side; the source itself when nothing is drawn or neither way works.

import { canRecordOverlay, findRecordingType } from './recording-support';
import { encodeDrawnVideo } from './encode-drawn-video';
import { renderOverlayVideo, type RenderedVideo, type RenderOverlayOptions } from './render-overlay-video';

// What the player shows: the download takes the same choices.
export type DownloadChoice = Omit<RenderOverlayOptions, 'type'>;

export interface PreparedDownload extends RenderedVideo {
  // Points or a faded picture were asked for, but neither recording nor drawing frame by frame
  // worked here: the file is the source as it is.
  plainInstead: boolean;
}

export const PLAIN_VIDEO = { extension: 'mp4', mime: 'video/mp4' } as const;

async function fetchSource(src: string, signal: AbortSignal | undefined): Promise<RenderedVideo> {
  const response = await fetch(src, { signal });
  if (!response.ok) throw new Error(`video download failed with status ${response.status}`);
  return { blob: await response.blob(), ...PLAIN_VIDEO };
}

export async function prepareDownload(choice: DownloadChoice): Promise<PreparedDownload> {
  const points = choice.points && choice.overlay !== null;
  const drawn = points || choice.videoOpacity < 1;
  const type = drawn && canRecordOverlay() ? await findRecordingType() : null;
  choice.signal?.throwIfAborted();
  const drawing = {
    ...choice,
    overlay: points ? choice.overlay : null,
    trail: points ? choice.trail : 'none',
  } as const;
  if (type) return { ...(await renderOverlayVideo({ ...drawing, type })), plainInstead: false };
  if (drawn) {
    try {
      return { ...(await encodeDrawnVideo(drawing)), plainInstead: false };
    } catch (error) {
      if (choice.signal?.aborted) throw error;
      // The plain file is still worth saving; the page says what it lacks.
      console.warn('Drawing the video frame by frame failed:', error);
    }
  }
  return { ...(await fetchSource(choice.src, choice.signal)), plainInstead: drawn };
}
