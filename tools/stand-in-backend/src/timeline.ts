// Moves an analysis whose video has arrived through "in_queue" and "processing" to "completed",
// in a few seconds, and announces the end as a live notification.
import { demoResult } from './seed.js';
import { newId, type Analysis, type Notification, type Store } from './store.js';
import type { NotificationHub } from './hub.js';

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
    analysis.status = 'completed';
    analysis.finishedAt = this.now();
    analysis.updatedAt = new Date(analysis.finishedAt).toISOString();
    analysis.result = demoResult(analysis);
    analysis.steps = { detection: 0.96, tracking: 0.94 };
    const notification: Notification = {
      notificationId: newId(),
      ownerId: analysis.ownerId,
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
    this.hub.push(analysis.ownerId, publicNotification(notification));
  }
}

export function publicNotification(n: Notification): Omit<Notification, 'ownerId'> {
  const { ownerId: _ownerId, ...rest } = n;
  return rest;
}

export function publicAnalysis(a: Analysis): Record<string, unknown> {
  const { ownerId: _o, queuedAt: _q, finishedAt: _f, ...rest } = a;
  return rest;
}
