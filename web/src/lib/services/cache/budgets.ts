// One application-wide size budget for cached data, split into fixed partitions, and the fill level
// to which an over-full cache is trimmed.

export const MIB = 1_048_576;

export const CACHE_BUDGETS = Object.freeze({
  memory: Object.freeze({
    general: 8 * MIB,
    /** A count, not bytes: how many videos are kept in memory. */
    videoBlobs: 1,
  }),
  disk: Object.freeze({
    total: 500 * MIB,
    video: 290 * MIB,
    angleImages: 100 * MIB,
    analysisResults: 40 * MIB,
    images: 10 * MIB,
    general: 10 * MIB,
    chatImages: 20 * MIB,
    documents: 30 * MIB,
  }),
});

/** An over-full cache is trimmed, oldest first, until it holds at most this share of its budget. */
export const CACHE_CLEANUP_TARGET = 0.8;

export const PARTITION_SUM_ERROR = 'Cache disk partitions must equal the app-wide disk budget';

export function checkPartitions(disk: Readonly<Record<string, number>>): void {
  const { total, ...partitions } = disk;
  const sum = Object.values(partitions).reduce((a, b) => a + b, 0);
  if (sum !== total) throw new Error(PARTITION_SUM_ERROR);
}

checkPartitions(CACHE_BUDGETS.disk);
