import { beforeEach, describe, expect, it, vi } from 'vitest';

interface World {
  userId: string | null;
  preferences: Record<string, unknown>;
  quizResults: unknown[][];
}

const world = vi.hoisted((): World => ({
  userId: 'user-a',
  preferences: { hasSeenGuide: false, hasSeenVideoGuide: false },
  quizResults: [],
}));

vi.mock('$lib/services/auth', () => ({ getCurrentUserId: () => world.userId }));
vi.mock('$lib/services/preferences', () => ({
  loadPreferences: () => Promise.resolve({ ...world.preferences }),
  savePreferences: (changes: Record<string, unknown>) => {
    Object.assign(world.preferences, changes);
    return Promise.resolve();
  },
}));
vi.mock('$lib/services/analysis/telemetry/loader', () => ({
  loadAnalysisFunnel: () =>
    Promise.resolve({ recordAnalysisQuizResult: (...args: unknown[]) => world.quizResults.push(args) }),
}));

import { beginAccountSwitch, completeAccountSwitch } from '$lib/api/account-generation';
import { GUIDE_SEEN_KEY } from './guide-seen';
import { clearAnalysisQuizState, hasCompletedAnalysisQuiz, markAnalysisQuizCompleted } from './quiz-flags';
import { VideoGuide } from './video-guide.svelte';

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

function toLastTip(guide: VideoGuide) {
  for (let i = 0; i < 12; i += 1) guide.next();
}

function answerAll(guide: VideoGuide, option: 0 | 1) {
  for (let i = 0; i < 7; i += 1) {
    guide.answerQuiz(option);
    guide.nextQuestion();
  }
}

beforeEach(() => {
  localStorage.clear();
  world.userId = 'user-a';
  world.preferences = { hasSeenGuide: false, hasSeenVideoGuide: false };
  world.quizResults = [];
});

describe('the first visit', () => {
  it('forces the tips and the quiz, and answering option 1 everywhere scores 3', async () => {
    vi.useFakeTimers({ now: 1_000_000, toFake: ['Date'] });
    const guide = new VideoGuide();
    await guide.openIfFirstTime();
    expect({ open: guide.isOpen, forced: guide.forced, quiz: guide.quizRequired }).toEqual({
      open: true,
      forced: true,
      quiz: true,
    });
    toLastTip(guide);
    expect(guide.currentStepIndex).toBe(9);
    guide.finishTour();
    expect(guide.phase).toBe('quiz-intro');
    expect(localStorage.getItem(GUIDE_SEEN_KEY)).toBe('true');
    guide.startQuiz();
    vi.setSystemTime(1_041_400);
    answerAll(guide, 1);
    await flush();
    vi.useRealTimers();

    expect(world.quizResults).toEqual([
      [
        'user-a',
        { score: 3, total: 7, wrong: ['turn', 'orientation', 'environment', 'autoCut'], seconds: 41 },
      ],
    ]);
    expect(guide.isOpen).toBe(false);
    expect(hasCompletedAnalysisQuiz('user-a')).toBe(true);
    expect(world.preferences.hasSeenVideoGuide).toBe(true);
  });

  it('a user who left during the quiz gets the forced quiz again, another user too', async () => {
    const guide = new VideoGuide();
    await guide.openIfFirstTime();
    toLastTip(guide);
    guide.finishTour();
    guide.startQuiz();
    guide.answerQuiz(0);
    guide.dismiss();

    await guide.openIfFirstTime();
    expect({
      forced: guide.forced,
      quiz: guide.quizRequired,
      phase: guide.phase,
      step: guide.currentStepIndex,
    }).toEqual({
      forced: true,
      quiz: true,
      phase: 'tour',
      step: 0,
    });
    expect(guide.answers.every((answer) => answer === undefined)).toBe(true);

    markAnalysisQuizCompleted('user-a');
    guide.dismiss();
    world.userId = 'user-b';
    await guide.openIfFirstTime();
    expect(guide.quizRequired).toBe(true);
  });

  it('a user with both flags sees nothing, and the tips opened by hand end without the quiz', async () => {
    localStorage.setItem(GUIDE_SEEN_KEY, 'true');
    markAnalysisQuizCompleted('user-a');
    const guide = new VideoGuide();
    await guide.openIfFirstTime();
    expect(guide.isOpen).toBe(false);
    expect(world.preferences.hasSeenVideoGuide).toBe(true);

    world.userId = 'user-b';
    guide.open();
    expect({ open: guide.isOpen, forced: guide.forced, quiz: guide.quizRequired }).toEqual({
      open: true,
      forced: false,
      quiz: false,
    });
    toLastTip(guide);
    localStorage.removeItem(GUIDE_SEEN_KEY);
    guide.finishTour();
    expect(guide.isOpen).toBe(false);
    expect(localStorage.getItem(GUIDE_SEEN_KEY)).toBe('true');
    expect(hasCompletedAnalysisQuiz('user-b')).toBe(false);
  });

  it('the preferences file alone counts as seen and restores the stored key', async () => {
    world.preferences.hasSeenVideoGuide = true;
    markAnalysisQuizCompleted('user-a');
    const guide = new VideoGuide();
    await guide.openIfFirstTime();
    expect(guide.isOpen).toBe(false);
    expect(localStorage.getItem(GUIDE_SEEN_KEY)).toBe('true');
  });
});

describe('answers', () => {
  it('cannot be changed, and the next question waits for one', async () => {
    const guide = new VideoGuide();
    await guide.openIfFirstTime();
    guide.answerQuiz(1);
    expect(guide.answers[0]).toBeUndefined();
    toLastTip(guide);
    guide.finishTour();
    guide.startQuiz();
    guide.nextQuestion();
    expect(guide.quizIndex).toBe(0);
    guide.answerQuiz(0);
    guide.answerQuiz(1);
    guide.answerQuiz(7);
    expect(guide.answers[0]).toBe(0);
    guide.nextQuestion();
    expect(guide.quizIndex).toBe(1);
  });
});

describe('a change of account', () => {
  it('makes the quiz ignore every action and the finish button dismiss without marking', async () => {
    const guide = new VideoGuide();
    await guide.openIfFirstTime();
    toLastTip(guide);
    guide.finishTour();
    guide.startQuiz();
    beginAccountSwitch();
    completeAccountSwitch();
    guide.answerQuiz(1);
    expect(guide.answers[0]).toBeUndefined();

    localStorage.clear();
    world.userId = 'user-b';
    guide.open();
    world.userId = 'user-c';
    toLastTip(guide);
    guide.finishTour();
    expect(guide.isOpen).toBe(false);
    expect(localStorage.getItem(GUIDE_SEEN_KEY)).toBeNull();
  });

  it('abandons a first-time check under way', async () => {
    const guide = new VideoGuide();
    const checking = guide.openIfFirstTime();
    expect(guide.checkingQuiz).toBe(true);
    guide.dismiss();
    await checking;
    expect({ open: guide.isOpen, checking: guide.checkingQuiz }).toEqual({ open: false, checking: false });

    const signedOut = guide.openIfFirstTime();
    world.userId = null;
    await signedOut;
    expect(guide.isOpen).toBe(false);
  });
});

describe('quiz flags', () => {
  it('are kept per user under an encoded key, in memory when storage refuses, and cleared together', () => {
    markAnalysisQuizCompleted('a/b c');
    expect(localStorage.getItem('pelmora_analysis_quiz_completed:a%2Fb%20c')).toBe('true');
    localStorage.setItem('other', 'kept');

    const setItem = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    markAnalysisQuizCompleted('user-m');
    setItem.mockRestore();
    expect(hasCompletedAnalysisQuiz('user-m')).toBe(true);
    expect(hasCompletedAnalysisQuiz('user-n')).toBe(false);

    clearAnalysisQuizState();
    expect(hasCompletedAnalysisQuiz('a/b c')).toBe(false);
    expect(hasCompletedAnalysisQuiz('user-m')).toBe(false);
    expect(localStorage.getItem('other')).toBe('kept');
  });
});
