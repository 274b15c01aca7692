import { render } from '@testing-library/svelte';
import { describe, expect, it, vi } from 'vitest';
import type { NewAnalysisWizard } from '$lib/services/analysis/new-analysis';
import AnalysisStep from './analysis-step.svelte';

const store = vi.hoisted(() => ({
  analysisFailure: null as { rawMessage: string; analysisId: string | null } | null,
  uploadQueued: false,
  videoUploaded: false,
  analyzing: true,
  progress: 40,
  progressMessage: '',
  estimatedSecondsRemaining: 0,
  connectionQuality: 'good',
  submittedAnalysisId: null,
  currentAnalysisId: null,
}));
vi.mock('$lib/services/analysis/store/analysis-store.svelte', () => ({ analysisStore: store }));
vi.mock('$lib/services/sync', () => ({ syncService: { isUploadingVideos: false } }));
vi.mock('$lib/services/connectivity', () => ({ connectivity: {} }));

const wizard = { retrying: false } as NewAnalysisWizard;

describe('the heading of the analysis step', () => {
  it.each([
    {
      case: 'a failed analysis',
      state: { analysisFailure: { rawMessage: 'VIDEO_TOO_DARK', analysisId: 'a1' } },
      title: 'Analysis Failed',
      description: 'The analysis stopped because the video did not meet one or more requirements.',
    },
    { case: 'a queued upload', state: { uploadQueued: true }, title: 'Waiting to send', description: null },
    { case: 'an analysis under way', state: {}, title: 'Analysis in Progress', description: null },
  ])('for $case reads $title', ({ state, title, description }) => {
    Object.assign(store, { analysisFailure: null, uploadQueued: false }, state);
    const { container } = render(AnalysisStep, { props: { wizard } });
    const header = container.querySelector('[data-slot="card-header"]')!;
    expect(header.querySelector('[data-slot="card-title"]')?.textContent?.trim()).toBe(title);
    expect(header.querySelector('[data-slot="card-description"]')?.textContent?.trim() ?? null).toBe(
      description,
    );
  });
});
