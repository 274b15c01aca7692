// The recording guide and quiz shown before a user adds the first video of an analysis.

export { GUIDE_SEEN_KEY } from './guide-seen';
export { GUIDE_VIDEO_PATH, loadGuideVideoUrl } from './guide-video';
export {
  ANALYSIS_QUIZ_QUESTIONS,
  scoreAnalysisQuiz,
  type AnalysisQuizQuestion,
  type QuizAnswer,
} from './quiz';
export {
  QUIZ_COMPLETED_PREFIX,
  clearAnalysisQuizState,
  hasCompletedAnalysisQuiz,
  markAnalysisQuizCompleted,
} from './quiz-flags';
export { RECORDING_TIP_COUNT, VideoGuide, videoGuide, type VideoGuidePhase } from './video-guide.svelte';
