import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FAKE_API_BASE } from '$lib/native/testing/fake-native';
import { analysesHarness, type AnalysesHarness } from './testing';

let h: AnalysesHarness;
beforeEach(async () => {
  h = await analysesHarness();
});
afterEach(() => h.device.dispose());

describe('download addresses', () => {
  it.each([
    [
      '/api/files/analyses/a1/result.json?exp=1&sig=x',
      'http://127.0.0.1:7071/api/files/analyses/a1/result.json?exp=1&sig=x',
    ],
    ['https://blobs.example/r.json?sig=1', 'https://blobs.example/r.json?sig=1'],
    ['not an address', 'not an address'],
  ])('%s is answered as %s', async (downloadUrl, expected) => {
    h.setBackend(() => ({ body: { downloadUrl } }));
    await expect(h.s.getAnalysisResultUrl('a1')).resolves.toBe(expected);
    await expect(h.s.getPoseDataUrl('a1')).resolves.toBe(expected);
    await expect(h.s.getAnalysisVideoUrl('a1')).resolves.toBe(expected);
  });

  it('asks the video address with the bearer token and JSON, and answers null for a failure status', async () => {
    h.setBackend(() => ({ status: 404, body: { message: 'The analysis has no result.' } }));
    await expect(h.s.getAnalysisVideoUrl('a 1')).resolves.toBeNull();
    expect(h.device.requests[0]).toMatchObject({
      method: 'GET',
      url: `${FAKE_API_BASE}/analyses/a%201/video`,
    });
    expect(h.device.requests[0]?.headers.authorization).toMatch(/^Bearer ./);
    expect(h.device.requests[0]?.headers.accept).toBe('application/json');
    await expect(h.s.getAnalysisResultUrl('a1')).resolves.toBeNull();
    h.setBackend(() => ({ body: {} }));
    await expect(h.s.getPoseDataUrl('a1')).resolves.toBeNull();
  });

  it('asks the video address with the application headers and a correlation id, as the other addresses', async () => {
    h.setBackend(() => ({ body: { downloadUrl: 'https://f/v.mp4' } }));
    await h.s.getAnalysisVideoUrl('a1');
    await h.s.getAnalysisResultUrl('a1');
    for (const request of h.device.requests) {
      expect(request.headers).toMatchObject({ 'x-app-platform': 'desktop-linux', 'x-app-version': '1.4.2' });
      expect(request.headers['x-correlation-id']).toMatch(/^[0-9a-f-]{36}$/);
    }
    expect(h.device.requests).toHaveLength(2);
  });

  it.each([
    ['clean', 'https://f/clean.mp4'],
    ['processed', null],
  ])('a clean-video answer of type %s gives %s', async (videoType, expected) => {
    h.setBackend(() => ({ body: { downloadUrl: 'https://f/clean.mp4', videoType } }));
    await expect(h.s.getCleanVideoUrl('a1')).resolves.toBe(expected);
    expect(h.calls).toEqual(['GET /analyses/a1/video?variant=clean']);
  });

  it('answers the angle picture address, or the endpoint itself while a token is held', async () => {
    h.setBackend(() => ({ body: { imageUrl: '/api/analyses/a1/angle-images/leftfront/2.png' } }));
    await expect(h.s.getAngleImageUrl('a1', 'leftfront', 2)).resolves.toBe(
      'http://127.0.0.1:7071/api/analyses/a1/angle-images/leftfront/2.png',
    );
    h.setBackend(() => ({ body: {} }));
    await expect(h.s.getAngleImageUrl('a/1', 'left&front', 0)).resolves.toBe(
      `${FAKE_API_BASE}/analyses/a%2F1/angle-image?foot=left%26front&index=0`,
    );
    // The native token store still signs the call, but no token is held for the file cache.
    h.s.currentUser.set(null);
    await expect(h.s.getAngleImageUrl('a1', 'leftfront', 0)).resolves.toBeNull();
    expect(h.device.requests.at(-1)?.headers.authorization).toMatch(/^Bearer ./);
  });
});
