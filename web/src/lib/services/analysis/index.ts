// The analyses service: the paged list, one analysis and its changes, the hand-over of new videos,
// the progress of running analyses and the download addresses of an analysis's files. The caches of
// those files are in './caches', loaded on demand.

import './listing/caches/partitions';

export {
  FEET,
  getAnalysisResultUrl,
  getAnalysisVideoUrl,
  getAngleImageUrl,
  getCleanVideoUrl,
  getPoseDataUrl,
  type Foot,
} from './listing/addresses';
export {
  analysisVideoKey,
  fetchAnalysisResult,
  fetchAnalysisVideo,
  type AnalysisVideo,
} from './listing/downloads';
export { filterAndSortAnalyses, isDefaultAnalysesQuery } from './listing/filter-sort';
export {
  getAnalyses,
  getAnalysesPages,
  INVALID_ANALYSES_RESPONSE,
  mergeAnalysisPages,
} from './listing/listing';
export { absoluteDownloadUrl, analysisPath } from './listing/paths';
export {
  ACTIVE_CHECK_TTL_MS,
  checkActiveAnalyses,
  getAnalysisProgress,
  HAS_ACTIVE_ANALYSES_KEY,
  pollAnalysisProgress,
  PROGRESS_POLL_DELAY_MS,
  PROGRESS_TIMEOUT_MS,
  ProgressTexts,
  type ActiveAnalysesAnswer,
  type AnalysisProgress,
} from './workflow/progress';
export {
  ANALYSIS_NOT_FOUND_OFFLINE,
  deleteAnalysis,
  getAnalysesCalendar,
  getAnalysis,
  markAnalysisViewed,
  updateAnalysisDetails,
  updateAnalysisNote,
  type AnalysisDetails,
  type CalendarOptions,
} from './listing/record';
export { retryAnalysis } from './listing/retry';
export {
  analysisStatusPoller,
  AnalysisStatusPoller,
  DEFAULT_STATUS_POLL_INTERVAL_MS,
  type AnalysisPollerStatus,
  type AnalysisStatusCallback,
  type AnalysisStatusEvent,
} from './workflow/status-poller';
export {
  makeClientUploadId,
  QUEUED_OFFLINE,
  submitAnalysisVideo,
  SubmitTexts,
  uploadFileName,
  type SubmittedAnalysis,
  type SubmitVideoOptions,
} from './submit/submit';
export {
  ANALYSES,
  DEFAULT_PAGE_SIZE,
  type AnalysesPage,
  type AnalysesQuery,
  type AnalysesSortBy,
  type Analysis,
} from './listing/types';
