// The newest articles of the maker's public blog for the home page: read from the site's feed,
// checked whole, and kept in memory per language (a good answer for an hour, a failure blocks new
// requests for a minute). Failures never reach the user: the previous articles stay.

import { SITE_BASE_URL } from '$lib/config';
import { fetch } from '$lib/native/http';

export interface BlogArticle {
  title: string;
  description: string;
  path: string;
  imagePath: string;
}

export const BLOG_FEED_TIMEOUT_MS = 6000;
export const BLOG_FRESH_MS = 3_600_000;
export const BLOG_RETRY_MS = 60_000;
const MAX_ARTICLES = 4;

/** The blog's page on the site: English has no language segment. */
export const blogPageUrl = (language: string): string =>
  language === 'en' ? `${SITE_BASE_URL}/blog` : `${SITE_BASE_URL}/${language}/blog`;

/** The path every article of the language's feed lies under. */
export const blogArticlePrefix = (language: string): string =>
  language === 'en' ? '/blog/' : `/${language}/blog/`;

const SLUG = /^[a-z0-9]+(?:-[a-z0-9]+)*$/;

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

export function isValidBlogArticle(article: unknown, prefix: string): article is BlogArticle {
  if (!isRecord(article)) return false;
  const { title, description, path, imagePath } = article;
  if (typeof title !== 'string' || title.trim() === '' || typeof description !== 'string') return false;
  if (typeof path !== 'string' || !path.startsWith(prefix)) return false;
  const slug = path.slice(prefix.length);
  return SLUG.test(slug) && imagePath === `/feeds/blog/images/${slug}.webp`;
}

/** At most four articles of the language's feed, in feed order; one bad article fails them all. */
export async function fetchBlogPreview(language: string): Promise<BlogArticle[]> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), BLOG_FEED_TIMEOUT_MS);
  try {
    const response = await fetch(`${SITE_BASE_URL}/feeds/blog/${language}.json`, {
      method: 'GET',
      maxRedirections: 0,
      signal: controller.signal,
    });
    if (!response.ok) throw new Error('Public blog feed unavailable');
    const body: unknown = await response.json();
    if (!isRecord(body) || !Array.isArray(body.articles)) throw new Error('Invalid public blog feed');
    const articles: unknown[] = body.articles.slice(0, MAX_ARTICLES);
    const prefix = blogArticlePrefix(language);
    if (!articles.every((article) => isValidBlogArticle(article, prefix)))
      throw new Error('Invalid public blog preview');
    return articles.map(({ title, description, path, imagePath }) => ({
      title,
      description,
      path,
      imagePath,
    }));
  } finally {
    clearTimeout(timer);
  }
}

interface CacheEntry {
  articles: BlogArticle[];
  refreshAfter: number;
  inFlight: Promise<BlogArticle[]> | null;
}

const cache = new Map<string, CacheEntry>();

/** The language's articles from memory, or from the feed when due; never fails. */
export function loadBlogPreview(language: string): Promise<BlogArticle[]> {
  let entry = cache.get(language);
  if (!entry) {
    entry = { articles: [], refreshAfter: 0, inFlight: null };
    cache.set(language, entry);
  }
  const current = entry;
  if (current.inFlight) return current.inFlight;
  if (Date.now() < current.refreshAfter) return Promise.resolve(current.articles);
  current.inFlight = fetchBlogPreview(language).then(
    (articles) => {
      current.articles = articles;
      current.refreshAfter = Date.now() + BLOG_FRESH_MS;
      return articles;
    },
    (error: unknown) => {
      console.warn('Blog preview not loaded:', error);
      current.refreshAfter = Date.now() + BLOG_RETRY_MS;
      return current.articles;
    },
  );
  void current.inFlight.finally(() => (current.inFlight = null));
  return current.inFlight;
}

/** Forgets every cached feed; for tests. */
export function clearBlogCache(): void {
  cache.clear();
}
