// A damaged `offline.db`: how its failures read. The offline copies can be fetched again, so a
// damaged file is set aside (and kept for support) instead of leaving every read and write failing
// for good; the native side moves it, since the page may not touch the configuration folder.

// SQLite's own texts for a file that is no database or whose pages do not add up; the plug-in and
// the write command pass them on inside their failure texts.
const DAMAGE = /file is not a database|database disk image is malformed|malformed database schema/i;

const messageOf = (error: unknown): string =>
  error instanceof Error ? error.message : typeof error === 'string' ? error : '';

export const isDamagedDatabaseError = (error: unknown): boolean => DAMAGE.test(messageOf(error));
