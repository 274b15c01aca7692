import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

vi.mock('$lib/api/request', () => ({ apiRequest: vi.fn(() => Promise.resolve({})) }));

const { currentLanguage } = await import('$lib/i18n');
const { localizeSiteUrl, shareText } = await import('./site-links');

beforeEach(async () => {
  await currentLanguage.set('de');
});
afterEach(async () => {
  await currentLanguage.reset();
  vi.restoreAllMocks();
});

describe('localizeSiteUrl', () => {
  it.each([
    ['https://pelmora.example', 'https://pelmora.example/de'],
    ['https://pelmora.example/', 'https://pelmora.example/de'],
    ['https://pelmora.example/faq?x=1#top', 'https://pelmora.example/de/faq?x=1#top'],
    ['https://www.pelmora.example/contact', 'https://www.pelmora.example/de/contact'],
    ['https://pelmora.example/de/faq', 'https://pelmora.example/de/faq'],
    ['https://pelmora.example/debug', 'https://pelmora.example/de/debug'],
    ['https://elsewhere.example/faq', 'https://elsewhere.example/faq'],
    ['https://notpelmora.example/faq', 'https://notpelmora.example/faq'],
    ['not a url', 'not a url'],
  ])('%s', (url, expected) => {
    expect(localizeSiteUrl(url)).toBe(expected);
  });

  it('changes nothing in English', async () => {
    await currentLanguage.set('en');
    expect(localizeSiteUrl('https://pelmora.example/faq')).toBe('https://pelmora.example/faq');
  });
});

describe('shareText', () => {
  const share = (fn: unknown) => Object.defineProperty(navigator, 'share', { value: fn, configurable: true });
  afterEach(() => share(undefined));

  it('shares the localised link, or tells that the sheet was dismissed', async () => {
    const sheet = vi.fn(() => Promise.resolve());
    share(sheet);
    await expect(shareText('Horse', 'Look', 'https://pelmora.example/h/1')).resolves.toBe('shared');
    expect(sheet).toHaveBeenCalledWith({
      title: 'Horse',
      text: 'Look',
      url: 'https://pelmora.example/de/h/1',
    });

    share(() => Promise.reject(new DOMException('dismissed', 'AbortError')));
    await expect(shareText('Horse', 'Look', 'https://x.example')).resolves.toBe('cancelled');

    share(() => Promise.reject(new DOMException('denied', 'NotAllowedError')));
    await expect(shareText('Horse', 'Look', 'https://x.example')).rejects.toThrow('denied');
  });

  it('copies text and link without a share sheet', async () => {
    const writeText = vi.fn(() => Promise.resolve());
    Object.defineProperty(navigator, 'clipboard', { value: { writeText }, configurable: true });
    await expect(shareText('Horse', 'Look', 'https://x.example/a')).resolves.toBe('copied');
    expect(writeText).toHaveBeenCalledWith('Look\nhttps://x.example/a');
  });

  it('starts the clipboard write before the link is known, so the press still counts', async () => {
    const items: { types: Record<string, Promise<Blob>> }[] = [];
    const write = vi.fn((written: typeof items) => {
      items.push(...written);
      return Promise.resolve();
    });
    vi.stubGlobal(
      'ClipboardItem',
      class {
        constructor(public types: Record<string, Promise<Blob>>) {}
      },
    );
    Object.defineProperty(navigator, 'clipboard', { value: { write }, configurable: true });
    let giveLink = (_: string) => {};
    const link = new Promise<string>((resolve) => (giveLink = resolve));
    const shared = shareText('Horse', 'Look', link);
    expect(write).toHaveBeenCalledTimes(1);
    giveLink('https://x.example/a');
    await expect(shared).resolves.toBe('copied');
    const blob = (await items[0]?.types['text/plain']) as Blob;
    const copied = await new Promise((resolve) => {
      const reader = new FileReader();
      reader.onload = () => resolve(reader.result);
      reader.readAsText(blob);
    });
    expect(copied).toBe('Look\nhttps://x.example/a');
    vi.unstubAllGlobals();
  });
});
