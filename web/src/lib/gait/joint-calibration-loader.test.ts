import { afterEach, describe, expect, it, vi } from 'vitest';
import { DEFAULT_JOINT_CALIBRATION, jointCalibrationRule, setJointCalibration } from './joint-calibration';
import {
  JOINT_CALIBRATION_ETAG_KEY,
  JOINT_CALIBRATION_KEY,
  loadJointCalibration,
  refreshJointCalibration,
} from './joint-calibration-loader';
import { JOINT_METRICS, JOINT_NAMES } from './joints';

const nativeFetch = vi.hoisted(() => vi.fn());
vi.mock('$lib/native/http', () => ({ fetch: nativeFetch }));

afterEach(() => {
  setJointCalibration(DEFAULT_JOINT_CALIBRATION);
});

const BASE = 'http://127.0.0.1:7071/api';
const BUILT_IN = 'base-2026-11-16';

function document(id: string, lastTo: string | null = null) {
  const joints = Object.fromEntries(
    JOINT_NAMES.map((joint) => [
      joint,
      Object.fromEntries(JOINT_METRICS.map((metric) => [metric, { offset: 1, sessionSd: 2 }])),
    ]),
  );
  return {
    revision: '2027-02-01',
    rules: [
      { id: `${id}-v3`, fromModelVersion: '3.0', toModelVersion: null, joints },
      { id, fromModelVersion: null, toModelVersion: lastTo, joints },
    ],
  };
}

class FakeStorage {
  readonly items = new Map<string, string>();
  constructor(entries: Record<string, string> = {}) {
    for (const [key, value] of Object.entries(entries)) this.items.set(key, value);
  }
  getItem(key: string): string | null {
    return this.items.get(key) ?? null;
  }
  setItem(key: string, value: string): void {
    this.items.set(key, value);
  }
  removeItem(key: string): void {
    this.items.delete(key);
  }
}

function answer(status: number, body = '', headers: Record<string, string> = {}) {
  return vi.fn(() => Promise.resolve(new Response(status === 304 ? null : body, { status, headers })));
}

function requestHeaders(fetch: ReturnType<typeof answer>): Headers {
  const init = (fetch.mock.calls[0] as unknown as [string, RequestInit])[1];
  return new Headers(init.headers);
}

describe('refreshJointCalibration', () => {
  it('asks the backend without a token and stores a valid answer with its tag', async () => {
    const storage = new FakeStorage();
    const fetch = answer(200, JSON.stringify(document('fresh')), { ETag: '"r7"' });
    await refreshJointCalibration({ apiBaseUrl: BASE, fetch, storage });

    expect(fetch).toHaveBeenCalledTimes(1);
    expect((fetch.mock.calls[0] as unknown as [string])[0]).toBe(`${BASE}/calibration/joints`);
    expect(requestHeaders(fetch).has('Authorization')).toBe(false);
    expect(requestHeaders(fetch).has('If-None-Match')).toBe(false);
    expect(jointCalibrationRule(null).id).toBe('fresh');
    expect(jointCalibrationRule('v3.1').id).toBe('fresh-v3');
    expect(JSON.parse(storage.getItem(JOINT_CALIBRATION_KEY)!)).toEqual(document('fresh'));
    expect(storage.getItem(JOINT_CALIBRATION_ETAG_KEY)).toBe('"r7"');
  });

  it('installs the stored copy and claims it with its tag; a 304 keeps it', async () => {
    const storage = new FakeStorage({
      [JOINT_CALIBRATION_KEY]: JSON.stringify(document('stored')),
      [JOINT_CALIBRATION_ETAG_KEY]: '"r6"',
    });
    const fetch = answer(304);
    await refreshJointCalibration({ apiBaseUrl: BASE, fetch, storage });

    expect(requestHeaders(fetch).get('If-None-Match')).toBe('"r6"');
    expect(jointCalibrationRule(null).id).toBe('stored');
    expect(storage.getItem(JOINT_CALIBRATION_ETAG_KEY)).toBe('"r6"');
  });

  it('removes a stored copy whose last rule is bounded, and keeps the built-in one', async () => {
    const storage = new FakeStorage({
      [JOINT_CALIBRATION_KEY]: JSON.stringify(document('bounded', '4.0')),
      [JOINT_CALIBRATION_ETAG_KEY]: '"r5"',
    });
    const fetch = answer(503);
    await refreshJointCalibration({ apiBaseUrl: BASE, fetch, storage });

    expect(storage.getItem(JOINT_CALIBRATION_KEY)).toBeNull();
    expect(storage.getItem(JOINT_CALIBRATION_ETAG_KEY)).toBe('"r5"');
    expect(requestHeaders(fetch).has('If-None-Match')).toBe(false);
    expect(jointCalibrationRule(null).id).toBe(BUILT_IN);
  });

  it('sends no tag without a stored copy', async () => {
    const storage = new FakeStorage({ [JOINT_CALIBRATION_ETAG_KEY]: '"r5"' });
    const fetch = answer(304);
    await refreshJointCalibration({ apiBaseUrl: BASE, fetch, storage });
    expect(requestHeaders(fetch).has('If-None-Match')).toBe(false);
  });

  it.each([
    ['an invalid document', answer(200, JSON.stringify(document('bad', '2.0')), { ETag: '"r9"' })],
    ['a body that is not JSON', answer(200, '<html>', { ETag: '"r9"' })],
    ['a failure status', answer(500, JSON.stringify(document('error')), { ETag: '"r9"' })],
    ['a network failure', vi.fn(() => Promise.reject(new Error('offline')))],
  ])('changes and stores nothing on %s', async (_, fetch) => {
    const storage = new FakeStorage({ [JOINT_CALIBRATION_ETAG_KEY]: '"r1"' });
    await expect(refreshJointCalibration({ apiBaseUrl: BASE, fetch, storage })).resolves.toBeUndefined();
    expect(jointCalibrationRule(null).id).toBe(BUILT_IN);
    expect([...storage.items]).toEqual([[JOINT_CALIBRATION_ETAG_KEY, '"r1"']]);
  });

  it('drops the old tag when a new document comes without one', async () => {
    const storage = new FakeStorage({
      [JOINT_CALIBRATION_KEY]: JSON.stringify(document('stored')),
      [JOINT_CALIBRATION_ETAG_KEY]: '"r6"',
    });
    await refreshJointCalibration({
      apiBaseUrl: BASE,
      fetch: answer(200, JSON.stringify(document('fresh'))),
      storage,
    });
    expect(jointCalibrationRule(null).id).toBe('fresh');
    expect(storage.getItem(JOINT_CALIBRATION_ETAG_KEY)).toBeNull();
  });

  it('survives storage that refuses every call', async () => {
    const broken = {
      getItem: () => {
        throw new Error('denied');
      },
      setItem: () => {
        throw new Error('denied');
      },
      removeItem: () => {
        throw new Error('denied');
      },
    };
    const fetch = answer(200, JSON.stringify(document('fresh')));
    await expect(
      refreshJointCalibration({ apiBaseUrl: BASE, fetch, storage: broken }),
    ).resolves.toBeUndefined();
    expect(fetch).toHaveBeenCalledTimes(1);
  });
});

describe('loadJointCalibration', () => {
  it('refreshes once per run through the HTTP plug-in and returns at once', async () => {
    nativeFetch.mockResolvedValue(new Response(null, { status: 304 }));
    expect(loadJointCalibration(BASE)).toBeUndefined();
    loadJointCalibration(BASE);
    await vi.waitFor(() => expect(nativeFetch).toHaveBeenCalledTimes(1));
    expect(nativeFetch).toHaveBeenCalledWith(`${BASE}/calibration/joints`, expect.anything());
  });
});
