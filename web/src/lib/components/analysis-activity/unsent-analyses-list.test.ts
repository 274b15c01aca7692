import { render, screen } from '@testing-library/svelte';
import { describe, expect, it, vi } from 'vitest';
import type { VideoUploadItem } from '$lib/services/video-queue';
import UnsentAnalysesList from './unsent-analyses-list.fixture.svelte';

const T = Date.parse('2026-05-01T10:00:00Z');
const item = (id: string, horseName: string, status: VideoUploadItem['status']): VideoUploadItem => ({
  id,
  ownerUserId: 'user-1',
  horseId: 'h1',
  horseName,
  direction: 'unknown',
  gait: 'walk',
  localVideoPath: `/data/${id}.mp4`,
  fileName: `${id}.mp4`,
  fileSize: 10,
  createdAt: T,
  status,
  retries: 0,
});
const queue = [item('a', 'Aurora', 'queued'), item('b', 'Brisko', 'uploading')];

vi.mock('$lib/services/auth/state', () => ({ getCurrentUserId: () => 'user-1' }));
vi.mock('$lib/services/video-queue', () => ({
  videoQueue: {
    getQueue: () => Promise.resolve(queue),
    subscribe: (listener: (items: VideoUploadItem[]) => void) => {
      listener(queue);
      return () => {};
    },
  },
}));
vi.mock('$lib/services/sync', () => ({ syncService: { isUploadingVideos: false } }));
vi.mock('$lib/services/core-data/core-data.svelte', () => ({ coreDataStore: { horses: [] } }));

describe('the unsent list', () => {
  it('shows unsent uploads, says which is being sent and keeps it from being deleted', () => {
    render(UnsentAnalysesList, { analyses: [] });
    const rows = screen.getAllByTestId('unsent-item');
    expect(rows.map((row) => row.textContent?.replace(/\s+/g, ' ').trim())).toEqual([
      expect.stringMatching(/^Aurora .* Not sent yet$/),
      expect.stringMatching(/^Brisko .* Sending…$/),
    ]);
    const deletes = screen.getAllByRole('button', { name: 'Delete the video' });
    expect(deletes.map((button) => (button as HTMLButtonElement).disabled)).toEqual([false, true]);
    expect(screen.getByRole('button', { name: 'Try sending now' })).toBeTruthy();
  });

  it('leaves an upload whose pending analysis is listed to that list, and renders nothing when none remains', () => {
    const pending = (horseId: string) => ({
      analysisId: 'p',
      status: 'pending',
      horseId,
      createdAt: new Date(T).toISOString(),
    });
    const { container } = render(UnsentAnalysesList, { analyses: [pending('h1')] });
    expect(screen.queryAllByTestId('unsent-item')).toEqual([]);
    expect(container.querySelector('[data-slot="unsent-analyses-list"]')).toBeNull();
  });
});
