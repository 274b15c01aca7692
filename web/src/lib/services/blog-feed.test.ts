import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SITE_BASE_URL } from '$lib/config';
import {
  BLOG_FRESH_MS,
  BLOG_RETRY_MS,
  blogArticlePrefix,
  blogPageUrl,
  clearBlogCache,
  isValidBlogArticle,
  loadBlogPreview,
} from './blog-feed';

const http = vi.hoisted(() => ({ fetch: vi.fn() }));
vi.mock('$lib/native/http', () => http);

const article = (slug: string, prefix = '/blog/', imagePath = `/feeds/blog/images/${slug}.webp`) => ({
  title: `About ${slug}`,
  description: 'Text',
  path: `${prefix}${slug}`,
  imagePath,
});
const feed = (articles: unknown[], status = 200) =>
  Promise.resolve(new Response(JSON.stringify({ articles }), { status }));
const good = ['one', 'two-2', 'three', 'four', 'five'].map((slug) => article(slug));

beforeEach(() => {
  clearBlogCache();
  http.fetch.mockReset();
  vi.useFakeTimers();
  vi.setSystemTime(new Date('2026-05-01T10:00:00Z'));
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});
afterEach(() => vi.useRealTimers());

describe('addresses', () => {
  it.each([
    ['en', '/blog/', `${SITE_BASE_URL}/blog`],
    ['de', '/de/blog/', `${SITE_BASE_URL}/de/blog`],
  ])('%s reads articles under %s and links %s', (language, prefix, page) => {
    expect([blogArticlePrefix(language), blogPageUrl(language)]).toEqual([prefix, page]);
  });
});

describe('article check', () => {
  it.each([
    ['a good article', article('winter-care'), true],
    ['an upper-case slug', article('Winter-care'), false],
    ['a double hyphen', article('winter--care'), false],
    ['another picture extension', article('winter', '/blog/', '/feeds/blog/images/winter.png'), false],
    ["another language's path", article('winter', '/de/blog/'), false],
    ['a blank title', { ...article('winter'), title: '  ' }, false],
    ['no description', { ...article('winter'), description: undefined }, false],
  ])('%s', (_, candidate, valid) => {
    expect(isValidBlogArticle(candidate, '/blog/')).toBe(valid);
  });
});

describe('cached loading', () => {
  it('keeps the first four, asks once while in flight, and reuses a good answer for an hour', async () => {
    http.fetch.mockImplementation(() => feed(good));
    const [first, second] = await Promise.all([loadBlogPreview('en'), loadBlogPreview('en')]);
    expect(first.map((a) => a.path)).toEqual(['/blog/one', '/blog/two-2', '/blog/three', '/blog/four']);
    expect(second).toBe(first);
    vi.advanceTimersByTime(BLOG_FRESH_MS - 1);
    await loadBlogPreview('en');
    expect(http.fetch).toHaveBeenCalledTimes(1);
    expect(http.fetch.mock.calls[0]?.[0]).toBe(`${SITE_BASE_URL}/feeds/blog/en.json`);
    expect(http.fetch.mock.calls[0]?.[1]).toMatchObject({ maxRedirections: 0 });
  });

  it('one bad article rejects the feed whole; the previous articles stay and a retry waits a minute', async () => {
    http.fetch.mockImplementationOnce(() => feed(good));
    await loadBlogPreview('en');
    vi.advanceTimersByTime(BLOG_FRESH_MS);
    http.fetch.mockImplementation(() => feed([good[0], good[1], article('Bad')]));
    expect((await loadBlogPreview('en')).length).toBe(4);
    vi.advanceTimersByTime(BLOG_RETRY_MS - 1);
    await loadBlogPreview('en');
    expect(http.fetch).toHaveBeenCalledTimes(2);
  });

  it.each([
    { after: 'a good answer', answer: () => feed(good), waitMs: 3_600_000 },
    { after: 'a failure', answer: () => feed(good, 500), waitMs: 60_000 },
  ])('asks the feed again $waitMs ms after $after', async ({ answer, waitMs }) => {
    http.fetch.mockImplementation(answer);
    await loadBlogPreview('en');
    vi.advanceTimersByTime(waitMs - 1);
    await loadBlogPreview('en');
    expect(http.fetch).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(1);
    await loadBlogPreview('en');
    expect(http.fetch).toHaveBeenCalledTimes(2);
  });

  it.each([
    ['a failure status', () => feed(good, 500)],
    ['a redirect', () => Promise.resolve(new Response(null, { status: 302 }))],
    ['a body without articles', () => Promise.resolve(new Response('{"items":[]}'))],
    ['a body that is not JSON', () => Promise.resolve(new Response('<html>'))],
    ['a network error', () => Promise.reject(new Error('offline'))],
  ])('%s gives no articles at first', async (_, answer) => {
    http.fetch.mockImplementation(answer);
    expect(await loadBlogPreview('de')).toEqual([]);
  });

  it('an empty list is a valid feed, kept for an hour', async () => {
    http.fetch.mockImplementation(() => feed([]));
    expect(await loadBlogPreview('fr')).toEqual([]);
    vi.advanceTimersByTime(BLOG_RETRY_MS);
    await loadBlogPreview('fr');
    expect(http.fetch).toHaveBeenCalledTimes(1);
  });
});
