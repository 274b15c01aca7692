// The video with the points drawn in, made without a media recorder: the frames are drawn one by one
// into pictures in a folder of the application data, and the native side encodes them with the
// sound of the source into an MP4.

import { create, mkdir, readFile, remove, writeFile } from '$lib/native/fs';
import { appDataDir, join } from '$lib/native/path';
import { encodeOverlayVideo, overlayPictureName } from '$lib/native/video';
import {
  drawOverlayFrames,
  RECORDING_CANCELLED,
  type RenderedVideo,
  type RenderOverlayOptions,
} from './render-overlay-video';

// The folder of the application data that holds each run's pictures and encoded file until the
// run ends.
export const DRAWN_VIDEO_FOLDER = 'drawn-video';
// The share of the progress that drawing takes; encoding and reading back take the rest.
export const DRAWING_SHARE = 0.9;
// The source is copied in pieces of this size, so no one message to the native side gets huge.
export const SOURCE_PIECE_BYTES = 4 * 1024 * 1024;

const cancelled = (): DOMException => new DOMException(RECORDING_CANCELLED, 'AbortError');

async function bytesOf(blob: Blob): Promise<Uint8Array> {
  return new Uint8Array(await blob.arrayBuffer());
}

// Copies the source video to `path`, for the encoder to take its sound from.
async function copySource(src: string, path: string, signal: AbortSignal | undefined): Promise<void> {
  const response = await fetch(src, { signal });
  if (!response.ok) throw new Error(`video download failed with status ${response.status}`);
  const bytes = await bytesOf(await response.blob());
  const file = await create(path);
  try {
    for (let start = 0; start < bytes.length; start += SOURCE_PIECE_BYTES) {
      if (signal?.aborted) throw cancelled();
      await file.write(bytes.subarray(start, start + SOURCE_PIECE_BYTES));
    }
  } finally {
    await file.close();
  }
}

/**
 * Draws, encodes and reads back the video with the points; the pictures and the encoded file are
 * removed however the run ends. Fails like `drawOverlayFrames`, with the native error text of the
 * encode, or with an AbortError ("cancelled") when the signal fires.
 */
export async function encodeDrawnVideo(options: RenderOverlayOptions): Promise<RenderedVideo> {
  const { signal } = options;
  if (signal?.aborted) throw cancelled();
  const root = await join(await appDataDir(), DRAWN_VIDEO_FOLDER);
  const run = crypto.randomUUID();
  const folder = await join(root, run);
  const output = await join(root, `${run}.mp4`);
  await mkdir(folder, { recursive: true });
  try {
    const fps = await drawOverlayFrames(
      { ...options, onProgress: (fraction) => options.onProgress?.(fraction * DRAWING_SHARE) },
      async (index, picture) =>
        writeFile(await join(folder, overlayPictureName(index)), await bytesOf(picture)),
    );
    const audioPath = await join(folder, 'source');
    await copySource(options.src, audioPath, signal);
    if (signal?.aborted) throw cancelled();
    await encodeOverlayVideo({ framesDir: folder, fps, outputPath: output, audioPath });
    if (signal?.aborted) throw cancelled();
    const blob = new Blob([await readFile(output)], { type: 'video/mp4' });
    options.onProgress?.(1);
    return { blob, extension: 'mp4', mime: 'video/mp4' };
  } finally {
    // The native side removes the folder after an encode; before one, or when the page is left,
    // it is removed here. Either may find nothing left.
    await Promise.allSettled([remove(folder, { recursive: true }), remove(output)]);
  }
}
