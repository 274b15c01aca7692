// Results of the recording quiz, queued per user for the telemetry endpoint.

import { QUIZ_OUTBOX_KEY } from './storage';
import { createUserOutbox } from './user-outbox';

export interface AnalysisQuizResult {
  score: number;
  total: number;
  /** Ids of the questions answered wrongly, in question order. */
  wrong: string[];
  seconds?: number;
}

interface QueuedQuizResult extends AnalysisQuizResult {
  userId: string;
  testBuild: boolean;
}

export const MAX_QUIZ_RESULTS = 5;

export const quizOutbox = createUserOutbox<QueuedQuizResult>({
  key: QUIZ_OUTBOX_KEY,
  bound: MAX_QUIZ_RESULTS,
  event: 'quiz_result',
  member: 'quiz',
});

export function recordAnalysisQuizResult(userId: string, result: AnalysisQuizResult): void {
  quizOutbox.add({
    userId,
    score: result.score,
    total: result.total,
    wrong: result.wrong,
    seconds: result.seconds,
    testBuild: false,
  });
}
