// `AnalyzeVideo` wired to the application's own services, as the root layout publishes it.

import { get } from 'svelte/store';
import { t } from '$lib/i18n';
import { listen } from '$lib/native';
import { showAnalysisBusyDialog } from './analysis-activity';
import { analysisStore } from '../store/analysis-store.svelte';
import { runAnalysisWorkflow } from '../workflow/analysis-workflow';
import { createAnalyzeVideo, type UploadProgress } from './analyze-video';
import { connectivity } from '../../connectivity';
import { setKeepScreenOn } from '../../keep-screen-on';
import { loadAnalysisFunnel } from '../telemetry/loader';

function listenUploadProgress(handler: (progress: UploadProgress) => void) {
  return listen('analysis-upload-progress', ({ payload }) => {
    const progress = (payload ?? {}) as Partial<Record<keyof UploadProgress, unknown>>;
    handler({
      uploadedBytes: Number(progress.uploadedBytes) || 0,
      totalBytes: Number(progress.totalBytes) || 0,
      retrying: progress.retrying === true,
    });
  });
}

export const analyzeVideo = createAnalyzeVideo({
  store: analysisStore,
  showAnalysisBusyDialog,
  runAnalysisWorkflow,
  setKeepScreenOn,
  listenUploadProgress,
  loadFunnel: loadAnalysisFunnel,
  isOnline: () => connectivity.isOnline,
  translate: (key, params) => get(t)(key, params),
});
