import type { Horse } from '$lib/services/horses';
import type { MergedAnalysis } from '../merged-analysis';
import type { ResultTabValue, ResultView } from '../result-view';

/** What every result tab is handed by the page. */
export interface TabProps {
  analysis: MergedAnalysis;
  horse: Horse | null;
  view: ResultView;
  currentFrame: number;
  onOpenTab: (tab: ResultTabValue) => void;
  /** The assistant link of a topic; absent when the user may not ask. */
  askAi?: (topic: 'summary' | 'headBobbing' | 'legReach' | 'joints') => void;
}
