import { beforeEach, describe, expect, it, vi } from 'vitest';
import { mockIpc } from '$lib/native/mock';
import { navigateToActionUrl } from './action-url';

const goto = vi.hoisted(() => vi.fn(() => Promise.resolve()));
vi.mock('$app/navigation', () => ({ goto }));

// The maker's domain of a development build (vite.config.ts).
const SITE = 'pelmora.example';

let opened: string[];
let openerFails: boolean;

beforeEach(() => {
  opened = [];
  openerFails = false;
  mockIpc((cmd, args) => {
    if (cmd !== 'plugin:opener|open_url') throw new Error(`unexpected ${cmd}`);
    if (openerFails) throw new Error('no browser');
    opened.push((args as { url: string }).url);
    return null;
  });
});

describe('navigateToActionUrl', () => {
  it.each([
    `https://${SITE}/blog/horse-of-the-week`,
    `HTTPS://WWW.${SITE.toUpperCase()}/FAQS`,
    `https://news.${SITE}/x?y=1`,
  ])('opens %s of the maker’s site in the system browser', async (url) => {
    await navigateToActionUrl(url);
    expect(opened).toEqual([url]);
    expect(goto).not.toHaveBeenCalled();
  });

  it('falls back to a new window when the system browser cannot be reached', async () => {
    openerFails = true;
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    await navigateToActionUrl(`https://${SITE}/faqs`);
    expect(open).toHaveBeenCalledWith(`https://${SITE}/faqs`, '_blank');
  });

  it.each([
    `http://${SITE}/faqs`,
    'https://evil.example/phish',
    `https://${SITE}.evil.example/`,
    `https://evil${SITE}/`,
  ])('refuses the web address %s with a warning', async (url) => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    await navigateToActionUrl(url);
    expect(opened).toEqual([]);
    expect(open).not.toHaveBeenCalled();
    expect(warn).toHaveBeenCalledTimes(1);
  });

  it('navigates inside the application for a path', async () => {
    await navigateToActionUrl('/app/horses');
    await navigateToActionUrl('/app/analyses/a1?tab=charts');
    expect(goto.mock.calls).toEqual([['/app/horses'], ['/app/analyses/a1?tab=charts']]);
    expect(opened).toEqual([]);
  });

  it.each(['//evil.example/app', '/\\evil.example', 'app/horses', 'javascript:alert(1)', 'mailto:a@b.c'])(
    'refuses %s, which is no page of the application',
    async (url) => {
      const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
      await navigateToActionUrl(url);
      expect(goto).not.toHaveBeenCalled();
      expect(opened).toEqual([]);
      expect(warn).toHaveBeenCalledTimes(1);
    },
  );

  it('does nothing for an empty text', async () => {
    await navigateToActionUrl('');
    expect(goto).not.toHaveBeenCalled();
    expect(opened).toEqual([]);
  });
});
