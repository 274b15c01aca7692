// `syncQueue`: the changes to horses and diary entries that could not be sent, kept in order in
// "offline-data/sync-queue.json" across restarts and replayed when asked. The file always matches
// what is still to send: a change leaves it as soon as it is sent, and once a record created offline
// has its backend id, every later change that names the temporary id is rewritten in the file, so a
// stop in the middle of a replay neither loses nor repeats a change.

import { BaseDirectory, exists, mkdir, readTextFile, rename } from '$lib/native/fs';
import { getCurrentUserId } from '$lib/services/auth/state';
import { writeTextAtomically } from '$lib/utils/atomic-write';
import { timedId } from '$lib/utils/ids';
import { splitSendable } from './sendable-change';
import { errorMessage, errorStatus, isPermanentClientError } from './sync-errors';
import {
  CORRUPT_SUFFIX,
  SYNC_QUEUE_FILE,
  type ChangeSender,
  type NewChange,
  type QueuedChange,
  type SyncResult,
} from './types';

const appData = { baseDir: BaseDirectory.AppData };

export type QueueListener = (queue: QueuedChange[]) => void;
export type ResultListener = (results: SyncResult[]) => void;

const copyOf = (change: QueuedChange): QueuedChange => structuredClone(change);

/** Whether a change belongs to whoever is signed in; changes of other accounts wait untouched. */
export function isOwnQueuedChange(change: QueuedChange, userId = getCurrentUserId()): boolean {
  return !change.userId || !userId || change.userId === userId;
}

// The backend id of a created record, from the create's reply.
function createdId(reply: unknown): string | null {
  if (typeof reply !== 'object' || reply === null) return null;
  const fields = reply as Record<string, unknown>;
  for (const name of ['horseId', 'diaryId', 'analysisId', 'id']) {
    const value = fields[name];
    if (typeof value === 'string' && value !== '') return value;
    if (typeof value === 'number') return String(value);
  }
  return null;
}

function withIdReplaced(change: QueuedChange, temporary: string, real: string): QueuedChange {
  const replaced: QueuedChange = {
    ...change,
    endpoint: change.endpoint.replaceAll(temporary, real),
    entityId: change.entityId.replaceAll(temporary, real),
  };
  if (change.body !== undefined) {
    replaced.body = JSON.parse(JSON.stringify(change.body).replaceAll(temporary, real)) as unknown;
  }
  return replaced;
}

export class SyncQueue {
  #queue: QueuedChange[] = [];
  #loading: Promise<void> | null = null;
  #loaded = false;
  #syncing = false;
  #saving: Promise<void> = Promise.resolve();
  #listeners = new Set<QueueListener>();
  #resultListeners = new Set<ResultListener>();

  get isSyncing(): boolean {
    return this.#syncing;
  }

  get pendingCount(): number {
    const userId = getCurrentUserId();
    return this.#queue.filter((change) => isOwnQueuedChange(change, userId)).length;
  }

  generateId = (): string => timedId('sq_');
  generateTempId = (): string => timedId('temp_');

  init(): Promise<void> {
    if (this.#loaded) return Promise.resolve();
    this.#loading ??= this.#load().catch((error: unknown) => {
      this.#loading = null;
      throw error;
    });
    return this.#loading;
  }

  async #load(): Promise<void> {
    if (!(await exists('offline-data', appData)))
      await mkdir('offline-data', { ...appData, recursive: true });
    if (await exists(SYNC_QUEUE_FILE, appData)) {
      let stored: unknown;
      try {
        stored = JSON.parse(await readTextFile(SYNC_QUEUE_FILE, appData)) as unknown;
        if (!Array.isArray(stored)) throw new Error('The sync queue file does not hold a list');
      } catch (error) {
        console.error('Failed to load sync queue:', error);
        await this.#setAside();
        stored = [];
      }
      const { changes, rejected } = splitSendable(stored as unknown[]);
      this.#queue = changes;
      if (rejected.length > 0) await this.#setAsideEntries(rejected, changes.length);
    }
    this.#loaded = true;
  }

  // Entries that cannot be sent are kept beside the queue for support, then the queue is written
  // without them. In that order, a stop in between leaves them in both places rather than in none;
  // a queue with nothing to keep is set aside whole.
  async #setAsideEntries(rejected: unknown[], kept: number): Promise<void> {
    console.error(`Set aside ${rejected.length} unusable entries of the sync queue`);
    if (kept === 0) {
      await this.#setAside();
      return;
    }
    try {
      await writeTextAtomically(
        `${SYNC_QUEUE_FILE}${CORRUPT_SUFFIX}${Date.now()}`,
        JSON.stringify(rejected),
        appData,
      );
    } catch (error) {
      console.error('Failed to set the unusable sync queue entries aside:', error);
      return;
    }
    await this.#save();
  }

  // An unreadable file is kept beside the new one instead of being overwritten, so the changes in it
  // can still be recovered by hand.
  async #setAside(): Promise<void> {
    try {
      await rename(SYNC_QUEUE_FILE, `${SYNC_QUEUE_FILE}${CORRUPT_SUFFIX}${Date.now()}`, {
        oldPathBaseDir: BaseDirectory.AppData,
        newPathBaseDir: BaseDirectory.AppData,
      });
    } catch (error) {
      console.error('Failed to set the unreadable sync queue aside:', error);
    }
  }

  // Saves run one after another and each writes the queue as it is when it runs, so the last
  // save always leaves the newest queue on disk.
  #save(): Promise<void> {
    this.#saving = this.#saving.then(async () => {
      try {
        await writeTextAtomically(SYNC_QUEUE_FILE, JSON.stringify(this.#queue), appData);
      } catch (error) {
        console.error('Failed to save sync queue:', error);
      }
    });
    return this.#saving;
  }

  async enqueue(change: NewChange): Promise<QueuedChange> {
    await this.init();
    const stored: QueuedChange = {
      ...change,
      id: this.generateId(),
      createdAt: Date.now(),
      retries: 0,
    };
    const userId = getCurrentUserId();
    if (userId) stored.userId = userId;

    const sameRecord = (other: QueuedChange) =>
      other.entityType === stored.entityType && other.entityId === stored.entityId;
    const earlierUpdate = this.#queue.findIndex((other) => other.operation === 'update' && sameRecord(other));
    if (stored.operation === 'update' && earlierUpdate >= 0) {
      this.#queue = this.#queue.map((other, index) => (index === earlierUpdate ? stored : other));
    } else if (stored.operation === 'delete' && stored.entityId.startsWith('temp_')) {
      // The record never reached the backend: forgetting its changes is the whole deletion.
      this.#queue = this.#queue.filter((other) => !sameRecord(other));
    } else {
      this.#queue = [...this.#queue, stored];
    }
    await this.#save();
    this.#notify();
    return copyOf(stored);
  }

  async removeItem(id: string): Promise<void> {
    await this.init();
    this.#queue = this.#queue.filter((change) => change.id !== id);
    await this.#save();
    this.#notify();
  }

  async clearQueue(): Promise<void> {
    await this.init();
    this.#queue = [];
    await this.#save();
    this.#notify();
  }

  async getQueue(): Promise<QueuedChange[]> {
    await this.init();
    return this.#queue.map(copyOf);
  }

  /**
   * Replays the changes of the signed-in user. Signed out, nothing is sent: without a session every
   * change would only fail, and the changes wait for their account to sign in again.
   */
  async processQueue(sender: ChangeSender): Promise<SyncResult[]> {
    await this.init();
    const userId = getCurrentUserId();
    if (this.#syncing || this.#queue.length === 0 || !userId) return [];
    this.#syncing = true;
    this.#notify();
    const results: SyncResult[] = [];
    try {
      for (const id of this.#queue.map((change) => change.id)) {
        // Another account signing in meanwhile ends the replay: the sender would carry its token.
        if (getCurrentUserId() !== userId) break;
        // The stored change as it is now: an earlier create may have rewritten its ids.
        const change = this.#queue.find((candidate) => candidate.id === id);
        if (!change || !isOwnQueuedChange(change, userId)) continue;
        if (!(await this.#send(change, sender, results))) break;
      }
    } finally {
      this.#syncing = false;
      this.#notify();
      this.#notifyResults(results);
    }
    return results;
  }

  // Sends one change; answers whether the replay goes on.
  async #send(change: QueuedChange, sender: ChangeSender, results: SyncResult[]): Promise<boolean> {
    let reply: unknown;
    try {
      reply = await sender(copyOf(change));
    } catch (error) {
      const message = errorMessage(error);
      const status = errorStatus(error) ?? undefined;
      const failed = { ...change, retries: change.retries + 1, lastError: message };
      if (isPermanentClientError(error)) {
        console.warn('[Sync] Server refused a queued change; discarding it:', change.endpoint, message);
        this.#queue = this.#queue.filter((other) => other.id !== change.id);
        await this.#save();
        results.push({ success: false, item: failed, error: message, status, discarded: true });
        return true;
      }
      this.#queue = this.#queue.map((other) => (other.id === change.id ? failed : other));
      await this.#save();
      results.push({ success: false, item: failed, error: message, status });
      return false;
    }

    this.#queue = this.#queue.filter((other) => other.id !== change.id);
    const realId = change.operation === 'create' && change.tempId ? createdId(reply) : null;
    if (change.tempId && realId) {
      const temporary = change.tempId;
      this.#queue = this.#queue.map((other) => withIdReplaced(other, temporary, realId));
    }
    await this.#save();
    results.push({ success: true, item: change, serverResponse: reply });
    return true;
  }

  subscribe(listener: QueueListener): () => void {
    this.#listeners.add(listener);
    return () => this.#listeners.delete(listener);
  }

  onSyncResults(listener: ResultListener): () => void {
    this.#resultListeners.add(listener);
    return () => this.#resultListeners.delete(listener);
  }

  #notify(): void {
    const snapshot = this.#queue.map(copyOf);
    for (const listener of [...this.#listeners]) {
      try {
        listener(snapshot.map(copyOf));
      } catch (error) {
        console.error('Sync queue listener error:', error);
      }
    }
  }

  #notifyResults(results: SyncResult[]): void {
    for (const listener of [...this.#resultListeners]) {
      try {
        listener([...results]);
      } catch (error) {
        console.error('Sync result listener error:', error);
      }
    }
  }
}

export const syncQueue = new SyncQueue();
