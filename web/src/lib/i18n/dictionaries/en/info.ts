import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Read our blog',
    description: 'AI horse care: gait analysis, health diary and AI assistant',
    version: 'Version',
    versionUnknown: 'Unknown',
    longDescription:
      'Pelmora measures how your horse moves from an ordinary video, keeps its health diary and files in one place, and answers your questions with an AI assistant that knows your horse.',
    develop: 'Developed by',
    ctaWebsite: 'Visit our website',
    ctaTandivo: 'About {company}',
    cacheClearedSuccess: 'Cache cleared successfully!',
    cacheClearedDesc: 'All cached data removed (including file cache) while preserving your session',
    cacheClearError: 'Failed to clear cache',
    cacheClearErrorDesc: 'Please try again or restart the application',
  },
} satisfies Dictionary;
