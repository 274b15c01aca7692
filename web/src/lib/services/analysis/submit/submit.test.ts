import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { nativeFailure } from '$lib/native/testing/fake-native';
import { FAKE_BASE_DIRS } from '$lib/native/testing';
import { analysesHarness, nativeStatusText, type AnalysesHarness } from '../listing/testing';

let h: AnalysesHarness;
let upload: (request: Record<string, unknown>) => unknown;
let hasActive: boolean;
const SOURCE = `${FAKE_BASE_DIRS.Home}/Videos/Trot at home.WEBM`;
const OPTIONS = { horseId: 'h1', direction: 'left_to_right', gait: 'trot', fps: 30 };

beforeEach(async () => {
  h = await analysesHarness();
  hasActive = false;
  h.setBackend(() => ({ body: { hasActive } }));
  upload = () => ({ analysisId: 'new-1', status: 'in_queue' });
  h.device.commands.native_upload_analysis_video = (args) => upload(args.request as Record<string, unknown>);
  h.device.files.put(SOURCE, 'webm-bytes');
});
afterEach(() => h.device.dispose());

const queue = () => h.s.videoQueue.getQueue();

describe('submitAnalysisVideo', () => {
  it('sends the queued copy under an upload id, empties the list caches and checks the status', async () => {
    await h.s.advancedCache.set('analyses', ['old']);
    await h.s.advancedCache.set('horse-analyses-h1', ['old']);
    await h.s.advancedCache.set('analyses-calendar-365', ['old'], { tags: ['calendar'] });
    const signals: boolean[] = [];
    const { onResourceInvalidation } = await import('$lib/utils/change-signals.svelte');
    onResourceInvalidation((signal) => signals.push(signal.revalidate));

    await expect(h.s.submitAnalysisVideo(SOURCE, OPTIONS)).resolves.toEqual({
      analysisId: 'new-1',
      status: 'in_queue',
    });
    const sent = h.device.called('native_upload_analysis_video')[0]?.request as Record<string, unknown>;
    expect(sent).toMatchObject({ horseId: 'h1', direction: 'left_to_right', gait: 'trot', fps: 30 });
    expect(sent.clientUploadId).toMatch(/^upload_\d+_[0-9a-z]{7}$/);
    expect(sent.fileName).toBe(`${String(sent.clientUploadId)}.mp4`);
    await expect(queue()).resolves.toEqual([]);
    for (const key of ['analyses', 'horse-analyses-h1', 'analyses-calendar-365'])
      await expect(h.s.advancedCache.get(key)).resolves.toBeNull();
    expect(signals).toEqual([true]);
    await vi.waitFor(() =>
      expect(h.calls).toEqual(['GET /analyses/active/check', 'GET /analyses/active/check']),
    );
  });

  it.each([
    [503, 'queued_offline', 'retry_wait'],
    [undefined, 'queued_offline', 'retry_wait'],
    [429, 'queued_offline', 'retry_wait'],
    [401, 'fails', 'retry_wait'],
    [413, 'fails', null],
  ])('an upload failing with status %s %s and leaves the item %s', async (status, outcome, itemStatus) => {
    upload = () => nativeFailure(status === undefined ? 'Network unreachable' : nativeStatusText(status));
    const submitting = h.s.submitAnalysisVideo(SOURCE, OPTIONS);
    if (outcome === 'fails') await expect(submitting).rejects.toBeInstanceOf(Error);
    else
      await expect(submitting).resolves.toMatchObject({
        status: 'queued_offline',
        message: 'Video saved: it will be sent when the connection allows',
        horseId: 'h1',
      });
    const items = await queue();
    expect(items.map((item) => item.status)).toEqual(itemStatus ? [itemStatus] : []);
    if (outcome !== 'fails') expect((await submitting).analysisId).toBe(items[0]?.id);
    expect(console.error).toHaveBeenCalledTimes(outcome === 'fails' ? 1 : 0);
  });

  it('offline, only queues the video and answers at once', async () => {
    h.s.connectivity.isOnline = false;
    const answer = await h.s.submitAnalysisVideo(SOURCE, OPTIONS);
    const [item] = await queue();
    expect(answer).toEqual({
      analysisId: item?.id,
      status: 'queued_offline',
      message: 'Video queued for upload when back online',
      horseId: 'h1',
      direction: 'left_to_right',
      gait: 'trot',
      createdAt: answer.createdAt,
    });
    expect(answer.createdAt).toBe(new Date(Date.parse(String(answer.createdAt))).toISOString());
    expect(item).toMatchObject({ status: 'queued', fileName: `${item?.id}.mp4` });
    expect(h.calls).toEqual([]);
  });

  it.each([
    [
      'another analysis runs',
      () => (hasActive = true),
      'Cannot start new analysis: Another analysis is already in progress. Please wait for it to complete.',
    ],
    [
      'no session is restored',
      () => h.s.currentUser.set(null),
      'Your session must be restored before uploading a video.',
    ],
  ])('refuses while %s, queueing nothing', async (_, arrange, message) => {
    arrange();
    await expect(h.s.submitAnalysisVideo(SOURCE, OPTIONS)).rejects.toThrow(message);
    expect(h.device.called('native_upload_analysis_video')).toEqual([]);
    expect(console.error).toHaveBeenCalledWith('Failed to upload video path for analysis', expect.any(Error));
  });
});

describe('the upload names', () => {
  it.each([
    ['/v/clip.WEBM', 'clip.mp4'],
    ['C:\\v\\clip.webm', 'clip.mp4'],
    ['/v/clip.mov', 'clip.mov'],
    ['/v/webm', 'webm'],
  ])('%s is sent as %s', (path, name) => {
    expect(h.s.uploadFileName(path)).toBe(name);
  });

  it('makes an upload id of the time and seven base-36 characters, even from a short random number', () => {
    expect(h.s.makeClientUploadId(1700000000000, () => 0.5)).toBe('upload_1700000000000_i000000');
    expect(h.s.makeClientUploadId(1, () => 0.123456789)).toMatch(/^upload_1_[0-9a-z]{7}$/);
  });
});
