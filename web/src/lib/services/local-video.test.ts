import { afterEach, describe, expect, it, vi } from 'vitest';
import { localVideoType, readHead } from './local-video';

const bytes = (text: string) => new TextEncoder().encode(text);

describe('the type of a local video', () => {
  it.each([
    ['a name ending in MOV in upper case', '/data/kept-videos/kv_1.MOV', bytes('....ftypisom')],
    ['a name ending in .mov', '/data/clip.mov', new Uint8Array()],
    ['a QuickTime brand under another name', '/data/kept-videos/kv_1.mp4', bytes('\0\0\0\x14ftypqt  \0\0')],
  ])('%s is played as QuickTime', (_, path, head) => {
    expect(localVideoType(path, head)).toBe('video/quicktime');
  });

  it.each([
    ['an MP4 brand', bytes('\0\0\0\x18ftypisom')],
    ['"qt" without its two blanks', bytes('\0\0\0\x14ftypqt')],
    ['a "movie" that only contains mov', bytes('\0\0\0\x14ftypmp42')],
    ['an empty file', new Uint8Array()],
  ])('%s is played as MP4', (_, head) => {
    expect(localVideoType('/data/kept-videos/kv_1.movie', head)).toBe('video/mp4');
  });
});

describe('reading the head of a local file', () => {
  afterEach(() => vi.unstubAllGlobals());

  it('asks for the first bytes only, and stops reading when a server sends more', async () => {
    const body = bytes('\0\0\0\x14ftypqt  and the rest of a long file');
    const fetch = vi.fn(() => Promise.resolve(new Response(body, { status: 200 })));
    vi.stubGlobal('fetch', fetch);

    const head = await readHead('http://127.0.0.1:5555/files/clip', 12);

    expect(fetch).toHaveBeenCalledWith('http://127.0.0.1:5555/files/clip', {
      headers: { Range: 'bytes=0-11' },
    });
    expect([...head]).toEqual([...body.subarray(0, 12)]);
  });

  it('answers fewer bytes for a shorter file and fails for a file the server cannot give', async () => {
    vi.stubGlobal(
      'fetch',
      vi.fn(() => Promise.resolve(new Response(bytes('tiny'), { status: 206 }))),
    );
    expect([...(await readHead('http://files/tiny', 12))]).toEqual([...bytes('tiny')]);

    vi.stubGlobal(
      'fetch',
      vi.fn(() => Promise.resolve(new Response('', { status: 404 }))),
    );
    await expect(readHead('http://files/gone', 12)).rejects.toThrow('HTTP 404');
  });
});
