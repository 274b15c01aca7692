import { afterEach, describe, expect, it } from 'vitest';
import { clearMocks, mockIpc } from './mock';
import { getCurrent, onOpenUrl } from './deepLink';

afterEach(() => clearMocks());

describe('deep links', () => {
  it('answers the launch URLs, or null', async () => {
    mockIpc(() => ['pelmora://shared-analysis?token=ab']);
    await expect(getCurrent()).resolves.toEqual(['pelmora://shared-analysis?token=ab']);
    mockIpc(() => null);
    await expect(getCurrent()).resolves.toBeNull();
  });

  it('hands URLs opened later to the handler until unlistened', async () => {
    const ipc = mockIpc(() => null);
    const seen: string[][] = [];
    const stop = await onOpenUrl((urls) => seen.push(urls));
    ipc.emit('deep-link://new-url', ['pelmora://a']);
    stop();
    ipc.emit('deep-link://new-url', ['pelmora://b']);
    expect(seen).toEqual([['pelmora://a']]);
  });
});
