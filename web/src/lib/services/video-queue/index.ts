// The upload queue of analysis videos.

export { writeBrowserFileToAppData, videoExtension } from './browser-file';
export { calculateVideoRetryAt, classifyVideoUploadError, type VideoUploadErrorClass } from './classify';
export {
  QueueTexts,
  type ProcessQueueResult,
  type VideoFailureKind,
  type VideoUploader,
  type VideoUploadItem,
  type VideoUploadStatus,
} from './types';
export { videoQueue, VideoQueue, type EnqueueOptions, type VideoQueueListener } from './video-queue';
