import { render, screen } from '@testing-library/svelte';
import { flushSync } from 'svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { analysisBusyDialog, type AnalysisBusyState } from '$lib/services/analysis/submit/analysis-activity';
import AnalysisBusyDialog from './analysis-busy-dialog.svelte';

vi.mock('$app/navigation', () => ({ goto: vi.fn() }));
vi.mock('$lib/services/unsent-actions', () => ({
  sendUnsentNow: vi.fn(() => Promise.resolve()),
  deleteUnsentWithNotice: vi.fn(() => Promise.resolve(true)),
}));

afterEach(() => analysisBusyDialog.close());

const buttons = () =>
  screen
    .queryAllByRole('button')
    .map((button) => button.textContent?.trim())
    .filter(Boolean);

describe('the analysis busy dialog', () => {
  it.each([
    [
      { kind: 'running', analysisId: 'a1' },
      'An analysis is already in progress',
      ['Cancel', 'Open the analysis'],
    ],
    [{ kind: 'running' }, 'An analysis is already in progress', ['Cancel']],
    [
      { kind: 'unsent', hasLocalVideo: true, analyses: [] },
      "It's saved on this phone and is sent automatically when the connection is good.",
      ['Cancel', 'Delete the video', 'Try sending now'],
    ],
    [
      { kind: 'unsent', hasLocalVideo: false, analyses: [] },
      'Its upload started but did not finish, and the video is not on this phone. Delete it to start a new analysis.',
      ['Cancel', 'Delete the video'],
    ],
  ] as [AnalysisBusyState, string, string[]][])('%j says "%s" and offers %j', (state, text, offered) => {
    render(AnalysisBusyDialog);
    analysisBusyDialog.open(state);
    flushSync();
    expect(screen.getByText(text)).toBeTruthy();
    expect(buttons()).toEqual(offered);
  });

  it('asks before deleting, and goes back with Cancel', () => {
    render(AnalysisBusyDialog);
    analysisBusyDialog.open({ kind: 'unsent', hasLocalVideo: true, analyses: [] });
    flushSync();
    screen.getByRole('button', { name: 'Delete the video' }).click();
    flushSync();
    expect(screen.getByText('Delete the unsent video?')).toBeTruthy();
    expect(buttons()).toEqual(['Cancel', 'Delete']);
    screen.getByRole('button', { name: 'Cancel' }).click();
    flushSync();
    expect(screen.getByText('A video is waiting to be sent')).toBeTruthy();
  });
});
