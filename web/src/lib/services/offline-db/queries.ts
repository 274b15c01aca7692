// The reads of the offline database, answered through the SQL plug-in. Lists come newest first;
// rows without a creation time come after all dated ones.

const ORDER = 'ORDER BY created_at DESC, updated_at DESC';

export const Queries = {
  list: `SELECT data FROM offline_items WHERE collection = $1 ${ORDER}`,
  page: `SELECT data FROM offline_items WHERE collection = $1 ${ORDER} LIMIT $2 OFFSET $3`,
  byId: 'SELECT data FROM offline_items WHERE collection = $1 AND id = $2 LIMIT 1',
  byHorse: `SELECT data FROM offline_items WHERE collection = $1 AND horse_id = $2 ${ORDER}`,
  bySyncStatus: `SELECT data FROM offline_items WHERE collection = $1 AND sync_status = $2 ${ORDER}`,
  lastSyncedAt: 'SELECT last_synced_at FROM offline_collection_metadata WHERE collection = $1 LIMIT 1',
  etag: 'SELECT etag FROM offline_collection_metadata WHERE collection = $1 LIMIT 1',
  count: 'SELECT COUNT(*) AS count FROM offline_items WHERE collection = $1',
} as const;
