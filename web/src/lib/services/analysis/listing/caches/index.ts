// The three caches of an analysis's large downloads. Importing this loads all three; the analyses
// service itself loads each one only when it is first needed.

export {
  analysisResultCacheService,
  AnalysisResultCacheService,
  poseKey,
  resultKey,
  RESULT_CACHE_DIR,
  RESULT_TTL_MS,
} from './result-cache';
export {
  videoCacheService,
  VideoCacheService,
  videoFileKey,
  VIDEO_CACHE_DIR,
  VIDEO_MIME_TYPE,
  VIDEO_TTL_MS,
  type VideoAddressGetter,
  type VideoCacheStats,
  type VideoProgress,
} from './video-cache';
export {
  angleImageCacheService,
  AngleImageCacheService,
  angleImageKey,
  ANGLE_IMAGE_CACHE_DIR,
  ANGLE_IMAGE_TTL_MS,
  type AngleImageCacheStats,
  type AngleImageCounts,
  type AngleImages,
} from './angle-image-cache';
