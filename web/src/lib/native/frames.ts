// Every frame of an analysed video as a numbered JPEG file (000001.jpg, 000002.jpg, ...), made on
// the device and kept in a folder per key until it has gone unused for a week.

import { invoke } from './core';

export interface ExtractedFrames {
  /** The frames folder. */
  dir: string;
  /** How many frame files it holds. */
  count: number;
}

/**
 * Answers the frames of the video at `url` (an https address) under `key` (ASCII letters, digits,
 * "-" and "_"): from the folder when an earlier call made it, else after downloading and decoding
 * the video. Rejects with the native error text unchanged.
 */
export const extractVideoFrames = (url: string, key: string): Promise<ExtractedFrames> =>
  invoke('extract_video_frames', { url, key });
