// Moves an analysis whose video has arrived through "in_queue" and "processing" to "completed",
// in a few seconds, and announces the end as a live notification. A finished upload gets the demo
// result and keeps its own video.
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
    private readonly now: () => number = Date.now,
  ) {}

  start(analysis: Analysis): void {
    analysis.status = 'in_queue';
    analysis.queuedAt = this.now();
    analysis.updatedAt = new Date(analysis.queuedAt).toISOString();
    this.after(this.queueMs, () => {
      if (analysis.status !== 'in_queue') return;
      analysis.status = 'processing';
      analysis.updatedAt = new Date(this.now()).toISOString();
    });
    this.after(this.queueMs + this.processingMs, () => this.finish(analysis));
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

  private finish(analysis: Analysis): void {
    if (analysis.status !== 'in_queue' && analysis.status !== 'processing') return;
    // The record may have been dropped by a reset while its timers were pending.
    if (this.store.analyses.get(analysis.analysisId) !== analysis) return;
    completeAnalysis(
      analysis,
      this.fixtures,
      { preset: UPLOAD_PRESET, video: analysis.stored.video ?? { source: this.fixtures.processedVideo, videoType: 'processed' }, cleanVideo: true },
      this.now(),
    );
    const notification: Notification = {
      notificationId: newId(),
      ownerId: analysis.userId,
      type: 'analysis_completed',
      title: 'Analysis completed',
      message: `The analysis of ${analysis.horseName} is ready.`,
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
