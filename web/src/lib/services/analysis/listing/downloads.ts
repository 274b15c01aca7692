// The result document and the video of an analysis through their caches. The cache modules are
// loaded when first needed, so the analyses list never pays for them.

import { getAnalysisVideoUrl } from './addresses';

export interface AnalysisVideo {
  /** The local address of the cached video. */
  videoUrl: string;
}

/** The result document, from the cache or downloaded; null when it cannot be had. */
export async function fetchAnalysisResult<T = unknown>(
  id: string,
  version = 0,
  forceRefresh = false,
): Promise<T | null> {
  try {
    const { analysisResultCacheService } = await import('./caches/result-cache');
    return await analysisResultCacheService.getAnalysisResult<T>(id, forceRefresh, version);
  } catch (error) {
    console.error(`Failed to fetch the result of analysis ${id}:`, error);
    return null;
  }
}

/** The video key of an analysis's video at a result version. */
export const analysisVideoKey = (id: string, version = 0): string => (version > 0 ? `${id}-v${version}` : id);

/** The local address of the analysis video, downloaded when it is not cached yet. */
export async function fetchAnalysisVideo(id: string, version = 0): Promise<AnalysisVideo | null> {
  try {
    const { videoCacheService } = await import('./caches/video-cache');
    const key = analysisVideoKey(id, version);
    const cached = await videoCacheService.getStreamUrl(key);
    if (cached) return { videoUrl: cached };
    await videoCacheService.downloadVideo(key, () => getAnalysisVideoUrl(id));
    const downloaded = await videoCacheService.getStreamUrl(key);
    if (downloaded) return { videoUrl: downloaded };
    console.warn(`No video available for analysis ${id}`);
    return null;
  } catch (error) {
    console.warn(`Failed to fetch the video of analysis ${id}:`, error);
    return null;
  }
}
