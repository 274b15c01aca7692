// The native backend commands: a backend call through the native token store, and the resumable
// upload of an analysis video. Both answer the backend's JSON or reject with the native failure text.

import type { NativeApiRequest, UploadAnalysisVideoRequest } from './commands';
import { invoke } from './core';

export type { NativeApiRequest, UploadAnalysisVideoRequest } from './commands';

export const requestBackend = (request: NativeApiRequest): Promise<unknown> =>
  invoke('native_api_request', { request });

export const uploadAnalysisVideo = (request: UploadAnalysisVideoRequest): Promise<unknown> =>
  invoke('native_upload_analysis_video', { request });
