import { fireEvent, render, screen } from '@testing-library/svelte';
import { tick } from 'svelte';
import { beforeEach, describe, expect, it, vi } from 'vitest';

const world = vi.hoisted(() => ({ quizResults: [] as unknown[] }));

vi.mock('$lib/services/auth', () => ({ getCurrentUserId: () => 'user-a' }));
vi.mock('$lib/services/preferences', () => ({
  loadPreferences: () => Promise.resolve({ hasSeenGuide: false, hasSeenVideoGuide: false }),
  savePreferences: () => Promise.resolve(),
}));
vi.mock('$lib/services/analysis/telemetry/loader', () => ({
  loadAnalysisFunnel: () =>
    Promise.resolve({
      recordAnalysisQuizResult: (_user: string, result: unknown) => world.quizResults.push(result),
    }),
}));
vi.mock('$lib/services/recording-guide/guide-video', () => ({
  GUIDE_VIDEO_PATH: '/videos/video-tip.mp4',
  loadGuideVideoUrl: () => Promise.resolve('blob:app://localhost/tip'),
}));

import { VideoGuide } from '$lib/services/recording-guide';
import RecordingGuideDialog from './recording-guide-dialog.svelte';

const button = (name: string | RegExp) => screen.getByRole('button', { name });
const settle = async () => {
  await tick();
  await new Promise((resolve) => setTimeout(resolve, 0));
  await tick();
};

async function toLastTip() {
  for (let i = 0; i < 9; i += 1) await fireEvent.click(button('Next'));
}

beforeEach(() => {
  localStorage.clear();
  world.quizResults = [];
});

describe('recording guide dialog', () => {
  it('forces the tips on a first-time user and leads to the quiz', async () => {
    const guide = new VideoGuide();
    render(RecordingGuideDialog, { props: { guide } });
    await guide.openIfFirstTime();
    await settle();

    expect(screen.getByRole('heading', { name: 'How to record a good video' })).toBeInTheDocument();
    expect(screen.getByText('Tip 1 of 10')).toBeInTheDocument();
    expect(screen.getByText('10%')).toBeInTheDocument();
    expect(screen.getByText('Two Passes')).toBeInTheDocument();
    expect(button('Previous')).toBeDisabled();
    expect(screen.queryByRole('button', { name: 'Close' })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Restart Guide' })).toBeNull();
    const video = document.querySelector('video')!;
    expect(video.getAttribute('src')).toBe('blob:app://localhost/tip');
    expect(video.muted && video.loop && video.autoplay).toBe(true);

    await fireEvent.keyDown(document.activeElement ?? document.body, { key: 'Escape' });
    await settle();
    expect(guide.isOpen).toBe(true);

    await toLastTip();
    expect(screen.getByText('No Other Horses')).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Next' })).toBeNull();
    await fireEvent.click(button('Quick quiz'));
    expect(
      screen.getByRole('heading', { name: 'Before your first analysis, a quick quiz' }),
    ).toBeInTheDocument();
    expect(
      screen.getByText(
        'Seven quick questions to help you record a video Pelmora can analyze. Each answer includes an explanation.',
      ),
    ).not.toHaveClass('sr-only');
  });

  it('asks the questions one by one, with feedback that cannot be changed', async () => {
    const guide = new VideoGuide();
    await guide.openIfFirstTime();
    for (let i = 0; i < 9; i += 1) guide.next();
    guide.finishTour();
    render(RecordingGuideDialog, { props: { guide } });
    await settle();

    await fireEvent.click(button('Start quiz'));
    await settle();

    expect(screen.getByText('Question 1 of 7')).toBeInTheDocument();
    const question = screen.getByText('What must your recording contain?');
    expect(document.activeElement).toBe(question);
    expect(button('Next question')).toBeDisabled();
    await fireEvent.click(button(/^Two complete passes/));
    expect(screen.getByRole('status')).toHaveTextContent(/^Correct! Pelmora compares both sides/);
    expect(button('Next question')).toBeEnabled();

    await fireEvent.click(button('Next question'));
    await settle();
    expect(document.activeElement).toBe(
      screen.getByText('Where should the horse turn around between the two passes?'),
    );
    const inside = button(/^In the middle of the frame/);
    await fireEvent.click(inside);
    const outside = button(/^Outside the frame/);
    expect(screen.getByRole('status')).toHaveTextContent(/^Not quite\. Each pass counts/);
    expect([inside.dataset.state, outside.dataset.state]).toEqual(['wrong', 'correct']);
    expect([inside.inert, outside.inert]).toEqual([true, true]);
    await fireEvent.click(outside);
    expect(screen.getByRole('status')).toHaveTextContent(/^Not quite\./);

    await fireEvent.click(button('Next question'));
    for (let i = 2; i < 7; i += 1) {
      await fireEvent.click(screen.getAllByRole('button').find((b) => b.dataset.slot === 'quiz-option')!);
      if (i < 6) await fireEvent.click(button('Next question'));
    }
    await fireEvent.click(button('Continue to video'));
    await settle();
    expect(guide.isOpen).toBe(false);
    expect(world.quizResults).toHaveLength(1);
  });

  it('opened by hand, can be restarted and closed, and ends with "Get started"', async () => {
    const guide = new VideoGuide();
    render(RecordingGuideDialog, { props: { guide } });
    guide.open();
    await settle();

    expect(button('Close')).toBeInTheDocument();
    await toLastTip();
    expect(button('Get started')).toBeInTheDocument();
    await fireEvent.click(button('Restart Guide'));
    expect(screen.getByText('Tip 1 of 10')).toBeInTheDocument();

    await fireEvent.click(button('Close'));
    await settle();
    expect(guide.isOpen).toBe(false);
    expect(localStorage.getItem('pelmora_video_guide_seen')).toBe('true');
  });
});
