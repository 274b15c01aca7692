// Which users on this device have finished the recording quiz. The flag is kept per user in local
// storage; where local storage cannot be used, it lives in memory for the life of the page.

export const QUIZ_COMPLETED_PREFIX = 'pelmora_analysis_quiz_completed:';

const completedInMemory = new Set<string>();
const keyOf = (userId: string) => `${QUIZ_COMPLETED_PREFIX}${encodeURIComponent(userId)}`;

export function hasCompletedAnalysisQuiz(userId: string): boolean {
  if (completedInMemory.has(userId)) return true;
  try {
    return localStorage.getItem(keyOf(userId)) === 'true';
  } catch {
    return false;
  }
}

export function markAnalysisQuizCompleted(userId: string): void {
  try {
    localStorage.setItem(keyOf(userId), 'true');
  } catch {
    completedInMemory.add(userId);
  }
}

/** Forgets every user's flag; part of clearing the stored state. */
export function clearAnalysisQuizState(): void {
  completedInMemory.clear();
  try {
    const keys = Array.from({ length: localStorage.length }, (_, i) => localStorage.key(i));
    for (const key of keys) if (key?.startsWith(QUIZ_COMPLETED_PREFIX)) localStorage.removeItem(key);
  } catch {
    // Nothing stored can be reached, so nothing is left to clear.
  }
}
