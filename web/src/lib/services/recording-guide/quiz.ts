// The recording quiz: seven questions with two options each; the texts live in the dictionaries
// under analysisQuiz.questions.<id>.

export interface AnalysisQuizQuestion {
  id: string;
  correctOption: 0 | 1;
}

export const ANALYSIS_QUIZ_QUESTIONS: readonly AnalysisQuizQuestion[] = [
  { id: 'passes', correctOption: 1 },
  { id: 'turn', correctOption: 0 },
  { id: 'stillCamera', correctOption: 1 },
  { id: 'size', correctOption: 1 },
  { id: 'orientation', correctOption: 0 },
  { id: 'environment', correctOption: 0 },
  { id: 'autoCut', correctOption: 0 },
];

export type QuizAnswer = 0 | 1 | undefined;

/** The score of the answers given, one per question in order; a missing answer counts as wrong. */
export function scoreAnalysisQuiz(answers: readonly QuizAnswer[]): {
  score: number;
  total: number;
  wrong: string[];
} {
  const wrong = ANALYSIS_QUIZ_QUESTIONS.filter((question, i) => answers[i] !== question.correctOption).map(
    (question) => question.id,
  );
  const total = ANALYSIS_QUIZ_QUESTIONS.length;
  return { score: total - wrong.length, total, wrong };
}
