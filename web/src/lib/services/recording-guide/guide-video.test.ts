import { afterEach, describe, expect, it, vi } from 'vitest';
import { GUIDE_VIDEO_PATH, loadGuideVideoUrl, resetGuideVideoForTests } from './guide-video';

afterEach(() => resetGuideVideoForTests());

describe('the guide video', () => {
  it('plays from an object URL of its fetched bytes, made once, and a failed read is tried again', async () => {
    const made: Blob[] = [];
    vi.spyOn(URL, 'createObjectURL').mockImplementation((blob) => {
      made.push(blob as Blob);
      return `blob:app://localhost/${made.length}`;
    });
    const bytes = new Uint8Array([0, 0, 0, 24, 102, 116, 121, 112]);
    const fetcher = vi
      .fn<typeof fetch>()
      .mockResolvedValueOnce(new Response('missing', { status: 404 }))
      .mockResolvedValue(new Response(bytes));

    await expect(loadGuideVideoUrl(fetcher)).rejects.toThrow('status 404');
    expect(await loadGuideVideoUrl(fetcher)).toBe('blob:app://localhost/1');
    expect(await loadGuideVideoUrl(fetcher)).toBe('blob:app://localhost/1');

    expect(fetcher.mock.calls.map(([path]) => path)).toEqual([GUIDE_VIDEO_PATH, GUIDE_VIDEO_PATH]);
    expect(made[0]!.type).toBe('video/mp4');
    const played = await new Promise<ArrayBuffer>((resolve) => {
      const reader = new FileReader();
      reader.onload = () => resolve(reader.result as ArrayBuffer);
      reader.readAsArrayBuffer(made[0]!);
    });
    expect(new Uint8Array(played)).toEqual(bytes);
  });
});
