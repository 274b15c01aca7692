import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { currentLanguage } from '$lib/i18n';
import { clearMocks, mockIpc } from '$lib/native/mock';
import { installBlobReading } from '$lib/video-player/testing/fake-media';
import { OBJECT_URL_LIFETIME_MS, saveVideoFile } from './save-video-file';

const video = () => new Blob([new Uint8Array([0, 1, 2, 250])], { type: 'video/mp4' });

let restoreBlobs: () => void;
beforeEach(() => (restoreBlobs = installBlobReading()));
afterEach(() => {
  restoreBlobs();
  clearMocks();
  vi.useRealTimers();
});

describe('saveVideoFile in the application', () => {
  function shell(chosen: string | null) {
    const calls: [string, unknown][] = [];
    mockIpc((cmd, args) => {
      calls.push([cmd, args]);
      if (cmd === 'plugin:os|platform') return 'linux';
      if (cmd === 'plugin:dialog|save') return chosen;
      return null;
    });
    return calls;
  }

  it.each([
    { name: 'pelmora_20261215_2010.mp4', extensions: ['mp4'] },
    { name: 'pelmora_20261215_2010.webm', extensions: ['webm'] },
    { name: 'pelmora', extensions: ['mp4'] },
  ])('asks where to save $name and writes the bytes there', async ({ name, extensions }) => {
    const calls = shell('/home/rider/Videos/clip.mp4');

    await expect(saveVideoFile(video(), name, 'video/mp4', 'Download video')).resolves.toBe(true);
    expect(calls).toEqual([
      ['plugin:os|platform', {}],
      [
        'plugin:dialog|save',
        { options: { title: 'Download video', defaultPath: name, filters: [{ name: 'Video', extensions }] } },
      ],
      ['plugin:fs|write_file', { path: '/home/rider/Videos/clip.mp4', data: 'AAEC+g==' }],
    ]);
  });

  it('names the filter in the language of the interface', async () => {
    const calls = shell('/home/rider/Vidéos/clip.mp4');
    await currentLanguage.set('fr');
    try {
      await saveVideoFile(video(), 'pelmora_20261215_2010.mp4', 'video/mp4', 'Télécharger la vidéo');
    } finally {
      await currentLanguage.set('en');
    }
    const [, dialog] = calls.find(([cmd]) => cmd === 'plugin:dialog|save')!;
    expect(dialog).toMatchObject({ options: { filters: [{ name: 'Vidéo', extensions: ['mp4'] }] } });
  });

  it('answers false and writes nothing when the dialog is cancelled', async () => {
    const calls = shell(null);
    await expect(saveVideoFile(video(), 'pelmora_x.mp4', 'video/mp4', 'Download video')).resolves.toBe(false);
    expect(calls.map(([cmd]) => cmd)).toEqual(['plugin:os|platform', 'plugin:dialog|save']);
  });

  it('fails when the file cannot be written', async () => {
    mockIpc((cmd) => {
      if (cmd === 'plugin:fs|write_file') throw new Error('forbidden path');
      return cmd === 'plugin:dialog|save' ? '/etc/clip.mp4' : 'macos';
    });
    await expect(saveVideoFile(video(), 'clip.mp4', 'video/mp4', 'Download video')).rejects.toThrow(
      'forbidden path',
    );
  });
});

describe('saveVideoFile in a plain browser', () => {
  it('downloads through a link to an object URL, revoked after a minute', async () => {
    vi.useFakeTimers();
    const created: Blob[] = [];
    const revokeObjectURL = vi.fn();
    vi.stubGlobal('URL', {
      createObjectURL: vi.fn((blob: Blob) => (created.push(blob), 'blob:app://localhost/1')),
      revokeObjectURL,
    });
    const clicks: { download: string; href: string; attached: boolean }[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      clicks.push({ download: this.download, href: this.getAttribute('href')!, attached: this.isConnected });
    });

    await expect(
      saveVideoFile(video(), 'pelmora_20261215_2010.mp4', 'video/mp4', 'Download video'),
    ).resolves.toBe(true);
    expect(clicks).toEqual([
      { download: 'pelmora_20261215_2010.mp4', href: 'blob:app://localhost/1', attached: true },
    ]);
    expect(created[0]?.type).toBe('video/mp4');
    expect(document.querySelector('a')).toBeNull();

    vi.advanceTimersByTime(OBJECT_URL_LIFETIME_MS - 1);
    expect(revokeObjectURL).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(revokeObjectURL).toHaveBeenCalledWith('blob:app://localhost/1');
    vi.unstubAllGlobals();
  });
});
