// The offline database: `offlineDb` and the names its callers use.

export {
  analysesPageKey,
  Collections,
  COLLECTION_ORDER,
  DEVICE_COLLECTIONS,
  diaryListKey,
  type Collection,
} from './collections';
export { IMPORTED_SUFFIX } from './legacy-import';
export { offlineDb, OfflineDb } from './offline-db';
export { indexedCreatedAt, indexedHorseId, indexedSyncStatus, type OfflineRecord } from './statements';
