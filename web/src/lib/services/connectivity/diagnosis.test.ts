import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { AccountChangedError, ApiClientError } from '$lib/api/errors';
import { API_BASE_URL, INTERNET_PROBE_URLS } from '$lib/config';
import { mockIpc } from '$lib/native/mock';
import { checkApi, diagnoseConnection, explainApiFailure, internetWorks } from './diagnosis';
import { isSilentApiError } from './silent-errors';

type Answer = number | 'fail' | 'hang';

// The HTTP plug-in's side of the requests: each URL answers a status, fails, or never answers
// until its request is cancelled (as the native side then rejects the pending send).
function fakeHttp(answers: Record<string, Answer>) {
  const sent: { method: string; url: string }[] = [];
  const requests = new Map<number, { url: string; cancel?: (reason: string) => void }>();
  let nextRid = 1;
  mockIpc((cmd, raw) => {
    const args = raw as Record<string, unknown>;
    switch (cmd) {
      case 'plugin:http|fetch': {
        const rid = nextRid++;
        sent.push({ method: String(args.method), url: String(args.url) });
        requests.set(rid, { url: String(args.url) });
        return rid;
      }
      case 'plugin:http|fetch_send': {
        const request = requests.get(Number(args.rid))!;
        const answer = answers[request.url] ?? 404;
        if (answer === 'fail') return Promise.reject(new Error('Connection refused'));
        if (answer === 'hang')
          return new Promise((_, reject) => (request.cancel = (reason) => reject(new Error(reason))));
        return { status: answer, statusText: '', url: request.url, headers: [], rid: args.rid };
      }
      case 'plugin:http|fetch_cancel':
        requests.get(Number(args.rid))?.cancel?.('Request cancelled');
        return null;
      case 'plugin:http|fetch_read_body':
        return '';
      default:
        return null;
    }
  });
  return sent;
}

const health = `${API_BASE_URL}/health`;
const [blobProbe, tokenProbe] = INTERNET_PROBE_URLS as [string, string];

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('checkApi', () => {
  it.each([
    [200, 'ok'],
    // A backend without a health page still answers: it is reachable.
    [404, 'ok'],
    [499, 'ok'],
    [500, 'error'],
    [503, 'error'],
    ['fail', 'error'],
  ] as const)('an answer %s gives "%s"', async (answer, result) => {
    const sent = fakeHttp({ [health]: answer });
    expect(await checkApi()).toBe(result);
    expect(sent).toEqual([{ method: 'GET', url: health }]);
  });

  it('gives "timeout" when the limit ends the call', async () => {
    fakeHttp({ [health]: 'hang' });
    const result = checkApi(4000);
    await vi.advanceTimersByTimeAsync(4000);
    expect(await result).toBe('timeout');
  });
});

describe('internetWorks', () => {
  it('sends HEAD to both probes at once', async () => {
    const sent = fakeHttp({ [blobProbe]: 204, [tokenProbe]: 204 });
    expect(await internetWorks()).toBe(true);
    expect(sent).toEqual([
      { method: 'HEAD', url: blobProbe },
      { method: 'HEAD', url: tokenProbe },
    ]);
  });

  it.each([
    [{ [blobProbe]: 'fail', [tokenProbe]: 405 }, true],
    [{ [blobProbe]: 503, [tokenProbe]: 'hang' }, true],
    [{ [blobProbe]: 'fail', [tokenProbe]: 'fail' }, false],
  ] as const)('answers %o with %s', async (answers, works) => {
    fakeHttp(answers);
    expect(await internetWorks()).toBe(works);
  });

  it('gives up when neither probe answers within the limit', async () => {
    fakeHttp({ [blobProbe]: 'hang', [tokenProbe]: 'hang' });
    const result = internetWorks(3000);
    await vi.advanceTimersByTimeAsync(3000);
    expect(await result).toBe(false);
  });
});

describe('explaining a failed health check', () => {
  it.each([
    ['timeout', 204, 'api-slow'],
    ['error', 204, 'api-down'],
    ['timeout', 'fail', 'no-internet'],
    ['error', 'fail', 'no-internet'],
  ] as const)('"%s" with probes answering %s is "%s"', async (result, probes, problem) => {
    fakeHttp({ [blobProbe]: probes, [tokenProbe]: probes });
    expect(await explainApiFailure(result)).toBe(problem);
  });

  it('a device without network is "offline" without any request', async () => {
    vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(false);
    const sent = fakeHttp({});
    expect(await explainApiFailure('error')).toBe('offline');
    expect(await diagnoseConnection()).toBe('offline');
    expect(sent).toEqual([]);
  });

  it('diagnoseConnection finds no problem with a reachable backend, and "api-down" with a 503', async () => {
    fakeHttp({ [health]: 200 });
    expect(await diagnoseConnection()).toBeNull();
    fakeHttp({ [health]: 503, [blobProbe]: 204, [tokenProbe]: 204 });
    expect(await diagnoseConnection(4000, 3000)).toBe('api-down');
  });
});

describe('isSilentApiError', () => {
  const apiError = (status: number) =>
    new ApiClientError('failed', { status, statusText: '', correlationId: 'web-1', body: null });
  it.each([
    [apiError(401), true],
    [apiError(403), true],
    [apiError(404), true],
    [apiError(409), false],
    [apiError(500), false],
    [new AccountChangedError(), true],
    [Object.assign(new Error('native'), { status: 404 }), true],
    [new Error('offline'), false],
    [null, false],
  ])('%o is silent: %s', (error, silent) => {
    expect(isSilentApiError(error)).toBe(silent);
  });
});
