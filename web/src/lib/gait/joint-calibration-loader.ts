// Refreshes the joint calibration from the backend at start, keeping the last good document and its
// entity tag in local storage so that an unchanged calibration costs one 304 answer.

import { fetch as nativeFetch } from '$lib/native/http';
import { setJointCalibration } from './joint-calibration';

export const JOINT_CALIBRATION_KEY = 'pelmora.jointCalibration';
export const JOINT_CALIBRATION_ETAG_KEY = 'pelmora.jointCalibration.etag';

type KeyValueStorage = Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>;

export interface CalibrationSource {
  /** The backend API base URL, without a trailing slash. */
  apiBaseUrl: string;
  fetch: (url: string, init: RequestInit) => Promise<Response>;
  storage: KeyValueStorage;
}

function parseJson(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

// Installs the stored copy; a copy that no longer parses or validates is removed, so that the next
// request does not claim it with its entity tag. Answers whether a valid copy is installed.
function installStored(storage: KeyValueStorage): boolean {
  try {
    const stored = storage.getItem(JOINT_CALIBRATION_KEY);
    if (stored === null) return false;
    if (setJointCalibration(parseJson(stored))) return true;
    storage.removeItem(JOINT_CALIBRATION_KEY);
  } catch {
    // Unusable storage: the request below still runs, without a tag.
  }
  return false;
}

/**
 * One refresh: the stored copy first, then the backend's answer. Never rejects; on any failure the
 * calibration in force stays.
 */
export async function refreshJointCalibration(source: CalibrationSource): Promise<void> {
  const { storage } = source;
  try {
    const hasStored = installStored(storage);
    const tag = hasStored ? storage.getItem(JOINT_CALIBRATION_ETAG_KEY) : null;
    // The calibration is public: the request carries no sign-in token.
    const response = await source.fetch(`${source.apiBaseUrl}/calibration/joints`, {
      method: 'GET',
      headers: tag !== null ? { 'If-None-Match': tag } : {},
    });
    // 304 (unchanged) and failures alike keep what is installed.
    if (!response.ok) return;
    const text = await response.text();
    const document = parseJson(text);
    if (!setJointCalibration(document)) return;
    storage.setItem(JOINT_CALIBRATION_KEY, JSON.stringify(document));
    const etag = response.headers.get('ETag');
    // A tag left from an older document would make the next request claim a copy it does not hold.
    if (etag !== null) storage.setItem(JOINT_CALIBRATION_ETAG_KEY, etag);
    else storage.removeItem(JOINT_CALIBRATION_ETAG_KEY);
  } catch {
    // Network, parsing and storage failures all leave the calibration in force.
  }
}

let started = false;

/**
 * Starts the refresh once per application run, in a window only, and returns at once. The root
 * layout calls it without waiting; it never reports a failure.
 */
export function loadJointCalibration(apiBaseUrl: string): void {
  if (started || typeof window === 'undefined') return;
  started = true;
  let storage: KeyValueStorage;
  try {
    storage = window.localStorage;
  } catch {
    return;
  }
  void refreshJointCalibration({ apiBaseUrl, fetch: nativeFetch, storage });
}
