// For tests: the analyses service loaded afresh over a fake device whose backend answers both the
// page's own requests and the native backend command from one handler.

import { vi } from 'vitest';
import { FAKE_API_BASE, type FakeAnswer, type SentRequest } from '$lib/native/testing/fake-native';
import { nativeFailure } from '$lib/native/testing/fake-native';
import { fakeDevice, type FakeDevice } from '$lib/native/testing';
import { freshOfflineServices } from '../../testing';

export type BackendHandler = (request: SentRequest) => FakeAnswer | Promise<FakeAnswer>;

export interface AnalysesHarness {
  device: FakeDevice;
  s: Awaited<ReturnType<typeof freshOfflineServices>> & typeof import('./caches');
  /** Every call, page or native, as "METHOD path". */
  calls: string[];
  setBackend(handler: BackendHandler): void;
}

/** A native failure text as the native side words a failed backend call. */
export const nativeStatusText = (status: number, body: unknown = { message: 'failed' }): string =>
  `API error ${status}: ${JSON.stringify(body)}`;

export async function analysesHarness(): Promise<AnalysesHarness> {
  for (const level of ['debug', 'warn', 'error'] as const)
    vi.spyOn(console, level).mockImplementation(() => {});
  let handler: BackendHandler = () => ({ status: 404, body: { message: 'Not found' } });
  const calls: string[] = [];
  const device = fakeDevice({
    http: (request) => {
      calls.push(`${request.method} ${request.path}`);
      return handler(request);
    },
  });
  // The native door answers from the same handler; a failure status comes back as its text.
  device.commands.native_api_request = async (args) => {
    const request = args.request as { endpoint: string; method: string; body: unknown };
    calls.push(`${request.method} ${request.endpoint}`);
    const answer = await handler({
      method: request.method,
      url: `${FAKE_API_BASE}${request.endpoint}`,
      path: request.endpoint,
      headers: {},
      body: request.body === null ? null : JSON.stringify(request.body),
    });
    const status = answer.status ?? 200;
    if (status >= 400) nativeFailure(nativeStatusText(status, answer.body));
    return answer.body ?? {};
  };
  const services = await freshOfflineServices(device);
  const caches = await import('./caches');
  return {
    device,
    s: { ...services, ...caches },
    calls,
    setBackend: (next) => (handler = next),
  };
}
