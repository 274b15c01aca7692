// Moves an analysis whose video has arrived through "in_queue" and "processing" to "completed",
// in a few seconds, and announces the end as a live notification. A finished upload gets the demo
// result and keeps its own video. A test may make the next analysis to start fail instead, with a
// failure text of its choice; a failed analysis may run again.
import type { DemoFixtures } from './fixtures.js';
import type { NotificationHub } from './hub.js';
import { UPLOAD_PRESET, completeAnalysis } from './results.js';
import { newId, type Analysis, type Notification, type Store } from './store.js';
import { publicNotification } from './views.js';

export interface ProgressRecord {
  analysisId: string;
  status: Analysis['status'];
  progress: number;
  progressMessage: string;
  estimatedSecondsRemaining: number | null;
}

export class Timeline {
  private timers = new Set<NodeJS.Timeout>();

  constructor(
    private readonly store: Store,
    private readonly hub: NotificationHub,
    private readonly fixtures: DemoFixtures,
    private readonly queueMs: number,
    private readonly processingMs: number,
    // Answers, once, the failure text that a test set for the next analysis to start.
    private readonly takeInjectedFailure: () => string | null = () => null,
    private readonly now: () => number = Date.now,
  ) {}

  start(analysis: Analysis): void {
    // Taken at the start, so that of two analyses running at once the one started first fails.
    const failure = this.takeInjectedFailure();
    analysis.status = 'in_queue';
    analysis.queuedAt = this.now();
    analysis.updatedAt = new Date(analysis.queuedAt).toISOString();
    this.after(this.queueMs, () => {
      if (analysis.status !== 'in_queue') return;
      analysis.status = 'processing';
      analysis.updatedAt = new Date(this.now()).toISOString();
    });
    this.after(this.queueMs + this.processingMs, () => (failure === null ? this.finish(analysis) : this.fail(analysis, failure)));
  }

  // Runs a failed analysis again on the video it already has.
  restart(analysis: Analysis): void {
    analysis.errorMessage = null;
    analysis.finishedAt = null;
    this.start(analysis);
  }

  progress(analysis: Analysis): ProgressRecord {
    const base = { analysisId: analysis.analysisId, status: analysis.status };
    const total = this.queueMs + this.processingMs;
    const elapsed = analysis.queuedAt === null ? 0 : this.now() - analysis.queuedAt;
    const left = Math.max(0, Math.ceil((total - elapsed) / 1000));
    switch (analysis.status) {
      case 'pending':
        return { ...base, progress: 0, progressMessage: 'Waiting for the video', estimatedSecondsRemaining: null };
      case 'in_queue':
        return { ...base, progress: 5, progressMessage: 'Waiting in the queue', estimatedSecondsRemaining: left };
      case 'processing': {
        const fraction = this.processingMs > 0 ? Math.min(1, (elapsed - this.queueMs) / this.processingMs) : 1;
        const progress = Math.round(10 + 85 * Math.max(0, fraction));
        return { ...base, progress, progressMessage: 'Analyzing video', estimatedSecondsRemaining: left };
      }
      case 'failed':
        return { ...base, progress: 0, progressMessage: analysis.errorMessage ?? 'Analysis failed', estimatedSecondsRemaining: null };
      default:
        return { ...base, progress: 100, progressMessage: 'Analysis complete', estimatedSecondsRemaining: null };
    }
  }

  stopAll(): void {
    for (const t of this.timers) clearTimeout(t);
    this.timers.clear();
  }

  private after(ms: number, run: () => void): void {
    const timer = setTimeout(() => {
      this.timers.delete(timer);
      run();
    }, ms);
    timer.unref();
    this.timers.add(timer);
  }

  // The record may have been dropped by a reset while its timers were pending.
  private running(analysis: Analysis): boolean {
    return (analysis.status === 'in_queue' || analysis.status === 'processing') && this.store.analyses.get(analysis.analysisId) === analysis;
  }

  private finish(analysis: Analysis): void {
    if (!this.running(analysis)) return;
    completeAnalysis(
      analysis,
      this.fixtures,
      { preset: UPLOAD_PRESET, video: analysis.stored.video ?? { source: this.fixtures.processedVideo, videoType: 'processed' }, cleanVideo: true },
      this.now(),
    );
    this.announce(analysis, 'analysis_completed', 'Analysis completed', `The analysis of ${analysis.horseName} is ready.`);
  }

  private fail(analysis: Analysis, errorMessage: string): void {
    if (!this.running(analysis)) return;
    const now = this.now();
    analysis.status = 'failed';
    analysis.errorMessage = errorMessage;
    analysis.finishedAt = now;
    analysis.updatedAt = new Date(now).toISOString();
    this.announce(analysis, 'analysis_failed', 'Analysis failed', `The analysis of ${analysis.horseName} could not be completed.`);
  }

  private announce(analysis: Analysis, type: string, title: string, message: string): void {
    const notification: Notification = {
      notificationId: newId(),
      ownerId: analysis.userId,
      type,
      title,
      message,
      createdAt: analysis.updatedAt,
      isRead: false,
      analysisId: analysis.analysisId,
      horseId: analysis.horseId,
      horseName: analysis.horseName,
      actionUrl: `/app/analyses/${analysis.analysisId}`,
    };
    this.store.notifications.set(notification.notificationId, notification);
    this.hub.push(analysis.userId, publicNotification(notification));
  }
}
