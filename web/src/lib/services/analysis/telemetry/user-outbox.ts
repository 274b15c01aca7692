// Quiz results and model failure reports wait in local storage until their user is signed in;
// each outbox is sent item by item, in order, by at most one run at a time.

import { getCurrentUserId } from '$lib/services/auth';
import { sendFunnelEvent, withoutSent, type FunnelEvent } from './send';
import { isRecord, readList, writeList } from './storage';

interface UserItem {
  userId: string;
}

const isUserItem = (value: unknown): value is UserItem => isRecord(value) && typeof value.userId === 'string';

export interface UserOutbox<T extends UserItem> {
  /** Queues the item, keeping the newest entries, and starts sending. */
  add(item: T): void;
  /** Sends the signed-in user's items; answers when the run ends. Never fails. */
  send(): Promise<void>;
}

export function createUserOutbox<T extends UserItem>(options: {
  key: string;
  bound: number;
  event: FunnelEvent;
  member: string;
}): UserOutbox<T> {
  const { key, bound, event, member } = options;
  let running = false;
  const read = () => readList(key, isUserItem) as T[];

  async function send(): Promise<void> {
    if (running) return;
    const userId = getCurrentUserId();
    if (!userId) return;
    const mine = read().filter((item) => item.userId === userId);
    if (mine.length === 0) return;
    running = true;
    try {
      for (const item of mine) {
        const { userId: _owner, ...sent } = item;
        await sendFunnelEvent(event, member, sent);
        writeList(key, withoutSent(read(), item));
      }
    } catch {
      // The first failure ends the run; what was not sent is tried again later.
    } finally {
      running = false;
    }
  }

  return {
    add(item) {
      writeList(key, [...read(), item], bound);
      void send();
    },
    send,
  };
}
