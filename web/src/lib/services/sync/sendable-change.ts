// Which entries of a stored queue are changes the application can send. The queue file outlives
// versions and can be damaged or written by hand; an entry that is not a change of the kinds the
// horse and diary services make would fail on every replay and hold up the changes behind it.

import type { QueuedChange } from './types';

const ENTITY_TYPES: readonly unknown[] = ['horse', 'diary'];
const OPERATIONS: readonly unknown[] = ['create', 'update', 'delete'];
const METHODS: readonly unknown[] = ['POST', 'PUT', 'DELETE'];

// The id goes out as the change's idempotency key, so it must make a valid header value.
const ID = /^[\x21-\x7e]{1,200}$/;
// "/horses", then at most three percent-encoded segments (a horse, "diaries", an entry): the paths
// the services build, never a way up or out of them.
const ENDPOINT = /^\/horses(?:\/[A-Za-z0-9%_.!~*'()-]+){0,3}$/;

const isText = (value: unknown): value is string => typeof value === 'string' && value !== '';
const isOptionalText = (value: unknown): boolean => value === undefined || typeof value === 'string';

function isEndpoint(value: unknown): boolean {
  if (typeof value !== 'string' || !ENDPOINT.test(value)) return false;
  return value.split('/').every((segment) => segment !== '.' && segment !== '..');
}

/** Whether a stored entry is a change the application can send. */
export function isSendableChange(value: unknown): value is QueuedChange {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return false;
  const change = value as Record<string, unknown>;
  return (
    typeof change.id === 'string' &&
    ID.test(change.id) &&
    ENTITY_TYPES.includes(change.entityType) &&
    isText(change.entityId) &&
    OPERATIONS.includes(change.operation) &&
    METHODS.includes(change.method) &&
    isEndpoint(change.endpoint) &&
    (change.tempId === undefined || isText(change.tempId)) &&
    typeof change.createdAt === 'number' &&
    Number.isFinite(change.createdAt) &&
    typeof change.retries === 'number' &&
    Number.isInteger(change.retries) &&
    change.retries >= 0 &&
    isOptionalText(change.userId) &&
    isOptionalText(change.lastError)
  );
}

/**
 * Splits a stored list into the changes to keep, in order, and everything else. A second entry
 * with an id already kept is set aside too: it would be sent under the same idempotency key and
 * answered with the first one's answer.
 */
export function splitSendable(stored: readonly unknown[]): { changes: QueuedChange[]; rejected: unknown[] } {
  const changes: QueuedChange[] = [];
  const rejected: unknown[] = [];
  const ids = new Set<string>();
  for (const entry of stored) {
    if (isSendableChange(entry) && !ids.has(entry.id)) {
      ids.add(entry.id);
      changes.push(entry);
    } else {
      rejected.push(entry);
    }
  }
  return { changes, rejected };
}
