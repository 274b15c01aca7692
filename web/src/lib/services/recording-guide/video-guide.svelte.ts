// The recording guide of the new-analysis wizard: ten tips, then, for a user who has not finished
// it yet, the seven-question quiz. One guide serves the whole interface; it belongs to the account
// that opened it, so a sign-out or a change of account in the middle abandons it.

import { getAccountGeneration, isAccountGenerationCurrent } from '$lib/api/account-generation';
import { getCurrentUserId } from '$lib/services/auth';
import { loadAnalysisFunnel } from '$lib/services/analysis/telemetry/loader';
import { markVideoGuideSeen, wasVideoGuideSeen } from './guide-seen';
import { ANALYSIS_QUIZ_QUESTIONS, scoreAnalysisQuiz, type QuizAnswer } from './quiz';
import { hasCompletedAnalysisQuiz, markAnalysisQuizCompleted } from './quiz-flags';

export const RECORDING_TIP_COUNT = 10;

export type VideoGuidePhase = 'tour' | 'quiz-intro' | 'quiz';

const noAnswers = (): QuizAnswer[] => ANALYSIS_QUIZ_QUESTIONS.map(() => undefined);

export class VideoGuide {
  #isOpen = $state(false);
  #forced = $state(false);
  #currentStepIndex = $state(0);
  #phase = $state<VideoGuidePhase>('tour');
  #quizRequired = $state(false);
  #checkingQuiz = $state(false);
  #quizIndex = $state(0);
  #answers = $state<QuizAnswer[]>(noAnswers());
  #quizStartedAt = 0;
  #generation = 0;
  #owner: string | null = null;
  #accountGeneration = 0;

  get isOpen() {
    return this.#isOpen;
  }
  /** Opened for a user who needs it: the user cannot close it. */
  get forced() {
    return this.#forced;
  }
  get currentStepIndex() {
    return this.#currentStepIndex;
  }
  get phase() {
    return this.#phase;
  }
  get quizRequired() {
    return this.#quizRequired;
  }
  get checkingQuiz() {
    return this.#checkingQuiz;
  }
  get quizIndex() {
    return this.#quizIndex;
  }
  get answers(): readonly QuizAnswer[] {
    return this.#answers;
  }
  get quizStartedAt() {
    return this.#quizStartedAt;
  }
  get isLastStep() {
    return this.#currentStepIndex === RECORDING_TIP_COUNT - 1;
  }

  #isAccountCurrent(): boolean {
    return (
      this.#owner !== null &&
      this.#owner === getCurrentUserId() &&
      isAccountGenerationCurrent(this.#accountGeneration)
    );
  }

  #prepare(): number {
    this.#owner = getCurrentUserId();
    this.#accountGeneration = getAccountGeneration();
    this.#currentStepIndex = 0;
    this.#phase = 'tour';
    this.#quizRequired = false;
    this.#quizIndex = 0;
    this.#answers = noAnswers();
    this.#generation += 1;
    return this.#generation;
  }

  #quizNeeded(): boolean {
    return this.#isAccountCurrent() && !hasCompletedAnalysisQuiz(this.#owner!);
  }

  /** Opens the tips by hand: closable, and without the quiz. */
  open(): void {
    this.#prepare();
    // A first-time check under way is abandoned through its ticket; its mark goes with it.
    this.#checkingQuiz = false;
    this.#forced = false;
    this.#isOpen = true;
  }

  /** Shows the guide, forced, when the tips were never finished or this user still owes the quiz. */
  async openIfFirstTime(): Promise<void> {
    if (this.#isOpen || this.#checkingQuiz) return;
    const ticket = this.#prepare();
    this.#checkingQuiz = true;
    const seen = await wasVideoGuideSeen();
    if (ticket !== this.#generation) return;
    if (!this.#isAccountCurrent()) {
      this.dismiss();
      return;
    }
    this.#checkingQuiz = false;
    this.#quizRequired = this.#quizNeeded();
    if (!seen || this.#quizRequired) {
      this.#forced = true;
      this.#isOpen = true;
    }
  }

  close(): void {
    if (this.#isAccountCurrent()) void markVideoGuideSeen();
    this.dismiss();
  }

  /** Hides the guide without marking anything; a first-time check under way is abandoned. */
  dismiss(): void {
    this.#generation += 1;
    this.#isOpen = false;
    this.#forced = false;
    this.#checkingQuiz = false;
    this.#quizRequired = false;
    this.#phase = 'tour';
  }

  next(): void {
    this.#currentStepIndex = Math.min(this.#currentStepIndex + 1, RECORDING_TIP_COUNT - 1);
  }

  previous(): void {
    this.#currentStepIndex = Math.max(this.#currentStepIndex - 1, 0);
  }

  restart(): void {
    this.#currentStepIndex = 0;
    this.#phase = 'tour';
  }

  finishTour(): void {
    if (!this.isLastStep || this.#checkingQuiz) return;
    if (!this.#isAccountCurrent()) {
      this.dismiss();
      return;
    }
    if (!this.#quizRequired) {
      this.close();
      return;
    }
    void markVideoGuideSeen();
    this.#phase = 'quiz-intro';
  }

  startQuiz(): void {
    if (this.#phase !== 'quiz-intro' || !this.#isAccountCurrent()) return;
    this.#phase = 'quiz';
    this.#quizStartedAt = Date.now();
  }

  /** Keeps the first answer to the question shown; an answer cannot be changed. */
  answerQuiz(option: number): void {
    if (this.#phase !== 'quiz' || !this.#isAccountCurrent()) return;
    if (option !== 0 && option !== 1) return;
    if (this.#answers[this.#quizIndex] !== undefined) return;
    this.#answers[this.#quizIndex] = option;
  }

  nextQuestion(): void {
    if (this.#phase !== 'quiz' || !this.#isAccountCurrent()) return;
    if (this.#answers[this.#quizIndex] === undefined) return;
    if (this.#quizIndex < ANALYSIS_QUIZ_QUESTIONS.length - 1) {
      this.#quizIndex += 1;
      return;
    }
    const owner = this.#owner!;
    markAnalysisQuizCompleted(owner);
    this.#reportResult(owner);
    this.close();
  }

  #reportResult(owner: string): void {
    const { score, total, wrong } = scoreAnalysisQuiz(this.#answers);
    const seconds =
      this.#quizStartedAt > 0 ? Math.round((Date.now() - this.#quizStartedAt) / 1000) : undefined;
    loadAnalysisFunnel()
      .then((funnel) => funnel.recordAnalysisQuizResult(owner, { score, total, wrong, seconds }))
      .catch((error: unknown) => console.error('Failed to record the quiz result:', error));
  }
}

export const videoGuide = new VideoGuide();
