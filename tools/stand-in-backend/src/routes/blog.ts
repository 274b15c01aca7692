// The public blog feed of the maker's site, served outside the API path.
import type { FastifyInstance } from 'fastify';
import { notFound } from '../errors.js';

// A 64x36 plain brown picture, the same for every article.
const PICTURE = Buffer.from(
  'UklGRkoAAABXRUJQVlA4ID4AAACwAwCdASpAACQAPpFIoEwlpCMiIqgAsBIJaQDS2oAAFRpjHD4MwAD+7CZf4csexVfrQtB8jtaQe/Rw1GwAAA==',
  'base64',
);

const LANGUAGES = new Set(['en', 'de', 'fr', 'it', 'es', 'nl', 'pt', 'sv', 'pl', 'da', 'no']);

const ARTICLES = [
  { slug: 'recording-a-gait-video', title: 'Recording a gait video', description: 'Two straight passes, steady speed and good light: how to film a video the analysis can use.' },
  { slug: 'reading-head-bobbing', title: 'Reading head bobbing', description: 'What the head and croup movement charts tell you, and what they do not.' },
  { slug: 'farrier-and-gait', title: 'The farrier and the gait', description: 'How shoeing changes the stride, and when to compare analyses before and after.' },
  { slug: 'winter-care-checklist', title: 'Winter care checklist', description: 'Hooves, coat and feeding: a short list for the cold months.' },
  { slug: 'horse-of-the-week', title: 'Horse of the week', description: 'Meet this week\'s horse from the community.' },
];

export const blogPrefix = (lang: string): string => (lang === 'en' ? '/blog/' : `/${lang}/blog/`);

export function blogRoutes(app: FastifyInstance): void {
  app.get<{ Params: { file: string } }>('/feeds/blog/:file', async (request, reply) => {
    const match = /^([a-z]{2})\.json$/.exec(request.params.file);
    if (!match || !LANGUAGES.has(match[1]!)) throw notFound('No blog feed for this language.');
    const prefix = blogPrefix(match[1]!);
    reply.header('cache-control', 'public, max-age=300');
    return {
      articles: ARTICLES.map((a) => ({
        title: a.title,
        description: a.description,
        path: `${prefix}${a.slug}`,
        imagePath: `/feeds/blog/images/${a.slug}.webp`,
      })),
    };
  });

  app.get<{ Params: { file: string } }>('/feeds/blog/images/:file', async (request, reply) => {
    const slug = request.params.file.replace(/\.webp$/, '');
    if (!request.params.file.endsWith('.webp') || !ARTICLES.some((a) => a.slug === slug)) throw notFound('No such picture.');
    return reply.type('image/webp').header('cache-control', 'public, max-age=3600').send(PICTURE);
  });
}
