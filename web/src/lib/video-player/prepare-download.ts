// The file behind the player's download button: the video recorded with what the player draws
// over it, or the source itself when nothing is drawn or this web view cannot record a canvas.

import { canRecordOverlay, findRecordingType } from './recording-support';
import { renderOverlayVideo, type RenderedVideo, type RenderOverlayOptions } from './render-overlay-video';

// What the player shows: the download takes the same choices.
export type DownloadChoice = Omit<RenderOverlayOptions, 'type'>;

export interface PreparedDownload extends RenderedVideo {
  // Points or a faded picture were asked for, but this web view records nothing: the file is the
  // source as it is.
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
  if (type) {
    const recorded = await renderOverlayVideo({
      ...choice,
      type,
      overlay: points ? choice.overlay : null,
      trail: points ? choice.trail : 'none',
    });
    return { ...recorded, plainInstead: false };
  }
  return { ...(await fetchSource(choice.src, choice.signal)), plainInstead: drawn };
}
