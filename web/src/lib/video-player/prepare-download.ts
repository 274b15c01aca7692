// The file behind the player's download button: the video recorded with what the player draws
// over it, or the source itself when nothing is drawn or this web view cannot record a canvas.

import { canRecordOverlay } from './recording-support';
import { renderOverlayVideo, type RenderedVideo, type RenderOverlayOptions } from './render-overlay-video';

// What the player shows: the download takes the same choices.
export type DownloadChoice = RenderOverlayOptions;

export const PLAIN_VIDEO = { extension: 'mp4', mime: 'video/mp4' } as const;

async function fetchSource(src: string, signal: AbortSignal | undefined): Promise<RenderedVideo> {
  const response = await fetch(src, { signal });
  if (!response.ok) throw new Error(`video download failed with status ${response.status}`);
  return { blob: await response.blob(), ...PLAIN_VIDEO };
}

export function prepareDownload(choice: DownloadChoice): Promise<RenderedVideo> {
  const points = choice.points && choice.overlay !== null;
  if ((points || choice.videoOpacity < 1) && canRecordOverlay()) {
    return renderOverlayVideo({
      ...choice,
      overlay: points ? choice.overlay : null,
      trail: points ? choice.trail : 'none',
    });
  }
  return fetchSource(choice.src, choice.signal);
}
