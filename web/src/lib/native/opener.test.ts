import { afterEach, describe, expect, it, vi } from 'vitest';
import { clearMocks, mockIpc } from './mock';
import { openPath, openUrl, revealItemInDir } from './opener';
import { relaunch } from './process';
import { open } from './shell';

afterEach(() => clearMocks());

describe('opener, shell and process', () => {
  it('name each command and its arguments', async () => {
    const handler = vi.fn(() => null);
    mockIpc(handler);

    await openUrl('https://example.org/contact-us');
    await openPath('/data/horse-documents/h1/scan.pdf');
    await revealItemInDir('/data/a.pdf');
    await revealItemInDir(['/data/a.pdf', '/data/b.pdf']);
    await open('mailto:help@example.org');
    await relaunch();

    expect(handler.mock.calls).toEqual([
      ['plugin:opener|open_url', { url: 'https://example.org/contact-us' }],
      ['plugin:opener|open_path', { path: '/data/horse-documents/h1/scan.pdf' }],
      ['plugin:opener|reveal_item_in_dir', { path: '/data/a.pdf' }],
      ['plugin:opener|reveal_item_in_dir', { paths: ['/data/a.pdf', '/data/b.pdf'] }],
      ['plugin:shell|open', { path: 'mailto:help@example.org' }],
      ['plugin:process|restart', {}],
    ]);
  });

  it('rejects an out-of-scope target with the native text', async () => {
    mockIpc(() => {
      // eslint-disable-next-line @typescript-eslint/only-throw-error -- the native side rejects with bare strings
      throw 'Not allowed to open path /etc/passwd';
    });
    await expect(openPath('/etc/passwd')).rejects.toThrow('Not allowed to open path /etc/passwd');
  });
});
