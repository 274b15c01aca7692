// Videos on this device play through the shell's local-file server, which streams them from disk
// and answers range requests, so a large file never crosses the bridge as a whole. Only a file's
// first bytes are read here: they tell a QuickTime file from an MP4 one when its name does not.

import { convertFileSrc } from '$lib/native/core';

export type LocalVideoType = 'video/quicktime' | 'video/mp4';

/** What a video element needs to play a local file: its address and the type of its `<source>`. */
export interface LocalVideoSource {
  src: string;
  type: LocalVideoType;
}

const HEAD_BYTES = 12;
// The brand of a QuickTime file: "ftyp" and "qt" padded with two blanks, at bytes 4 to 11.
const QUICKTIME_BRAND = 'ftypqt  ';

export function localVideoType(path: string, head: Uint8Array): LocalVideoType {
  if (path.toLowerCase().endsWith('.mov')) return 'video/quicktime';
  const brand = String.fromCharCode(...head.subarray(4, HEAD_BYTES));
  return brand === QUICKTIME_BRAND ? 'video/quicktime' : 'video/mp4';
}

/** The first `count` bytes (fewer when the file is shorter) behind a local-file address. */
export async function readHead(src: string, count: number): Promise<Uint8Array> {
  const response = await fetch(src, { headers: { Range: `bytes=0-${count - 1}` } });
  if (!response.ok) throw new Error(`The local file could not be read (HTTP ${response.status})`);
  const head = new Uint8Array(count);
  let filled = 0;
  const reader = response.body?.getReader();
  // A server that ignored the range would send the whole file: reading stops once the head is in.
  while (reader && filled < count) {
    const { done, value } = await reader.read();
    if (done) break;
    const part = value.subarray(0, count - filled);
    head.set(part, filled);
    filled += part.length;
  }
  await reader?.cancel().catch(() => {});
  return head.subarray(0, filled);
}

/** The address and type under which a video file on this device plays; fails when it cannot be read. */
export async function localVideoSource(path: string): Promise<LocalVideoSource> {
  const src = convertFileSrc(path);
  return { src, type: localVideoType(path, await readHead(src, HEAD_BYTES)) };
}
