// One video waiting for upload, as the queue keeps it in the offline database's "video_uploads".

export type VideoUploadStatus = 'queued' | 'uploading' | 'retry_wait' | 'failed_permanent';
export type VideoFailureKind = 'transient' | 'permanent' | 'missing_file';

export interface VideoUploadItem {
  id: string;
  ownerUserId: string;
  horseId: string;
  horseName?: string;
  direction: string;
  gait: string;
  fps?: number;
  localVideoPath: string;
  /** {id}.{extension}; sent to the backend as the file name. */
  fileName: string;
  fileSize: number;
  createdAt: number;
  status: VideoUploadStatus;
  retries: number;
  lastAttemptAt?: number;
  nextAttemptAt?: number;
  lastError?: string;
  failureKind?: VideoFailureKind;
}

export interface ProcessQueueResult {
  uploaded: number;
  retryScheduled: number;
  permanentlyFailed: number;
  errors: string[];
  nextRetryAt: number | null;
}

export type VideoUploader<T = unknown> = (item: VideoUploadItem) => Promise<T>;

export const VIDEO_UPLOADS = 'video_uploads';
export const OFFLINE_DATA_DIR = 'offline-data';
export const VIDEOS_DIR = 'offline-data/videos';
export const LEGACY_QUEUE_FILE = 'offline-data/video-queue.json';

export const WRITE_PIECE_BYTES = 4_194_304;
export const FIRST_RETRY_DELAY_MS = 15_000;
export const LARGEST_RETRY_DELAY_MS = 1_800_000;
export const LARGEST_SERVER_DELAY_MS = 86_400_000;
export const AUTH_OR_CONFLICT_DELAY_MS = 60_000;

export const QueueTexts = {
  noUser: 'Cannot activate the video queue without a user ID.',
  unavailable: 'The video upload queue is unavailable until the user session is restored.',
  notFound: 'The saved video was not found.',
  interrupted: 'Upload interrupted when the app stopped; recovered for retry.',
  invalid: 'The saved upload metadata is invalid. Remove this upload and record again.',
  incomplete: 'The saved upload metadata is incomplete. Remove this upload and record again.',
  missingFile: 'The local video file is missing. Remove this upload and record again.',
  legacyNotArray: 'Legacy video queue is not an array',
  unknownError: 'Unknown upload error',
} as const;

export const itemGone = (id: string): string => `Video queue item ${id} no longer exists.`;
