// The demo account and its horses, analyses and notifications, rebuilt at start and at every
// control reset. Dates are relative to the moment of seeding so that lists look current.
import { hashPassword, newId, type Analysis, type Horse, type Notification, Store } from './store.js';

export interface DemoAccount {
  email: string;
  username: string;
  password: string;
}

const DAY_MS = 86_400_000;

export function demoResult(analysis: Pick<Analysis, 'gait' | 'direction'>): Record<string, unknown> {
  return {
    gait: analysis.gait,
    direction: analysis.direction,
    frameRate: 30,
    passes: 2,
    metrics: {
      headBobbing: { value: 6.2, unit: 'mm', level: 'low' },
      croupBobbing: { value: 3.1, unit: 'mm', level: 'none' },
      headWitherAsymmetry: { value: 2.4, unit: 'deg', level: 'low' },
      strideLengthAsymmetry: { value: 4.8, unit: '%', level: 'none' },
      stanceDuration: { left: 0.41, right: 0.43, unit: 's' },
    },
    summary: 'Demo result of the local stand-in backend.',
  };
}

export function seedStore(store: Store, demo: DemoAccount, now = Date.now()): void {
  const userId = newId();
  store.users.set(userId, {
    userId,
    username: demo.username,
    email: demo.email,
    firstName: 'Demo',
    lastName: 'Rider',
    isEmailVerified: true,
    requiresUsername: false,
    passwordHash: hashPassword(demo.password),
  });

  const horse = (name: string, breed: string, age: number, color: string, gender: string, daysAgo: number, isShared = false): Horse => ({
    horseId: newId(),
    ownerId: userId,
    name,
    breed,
    age,
    color,
    gender,
    createdAt: new Date(now - daysAgo * DAY_MS).toISOString(),
    isShared,
  });
  const horses = [
    horse('Aurora', 'hanoverian', 9, 'bay', 'mare', 120),
    horse('Brisko', 'lusitano', 12, 'grey', 'gelding', 60),
    horse('Cometa', 'haflinger', 6, 'chestnut', 'mare', 20, true),
  ];
  for (const h of horses) store.horses.set(h.horseId, h);

  const analysis = (h: Horse, status: Analysis['status'], daysAgo: number, extra: Partial<Analysis> = {}): Analysis => {
    const created = new Date(now - daysAgo * DAY_MS).toISOString();
    const base: Analysis = {
      analysisId: newId(),
      ownerId: userId,
      horseId: h.horseId,
      horseName: h.name,
      status,
      createdAt: created,
      updatedAt: created,
      gait: 'walk',
      direction: 'unknown',
      fileName: 'demo.mp4',
      videoLength: 18.4,
      errorMessage: null,
      anomalies: [],
      anomaliesDetected: 0,
      findingLevel: 'none',
      note: null,
      steps: { detection: 0.97, tracking: 0.93 },
      result: null,
      queuedAt: null,
      finishedAt: now - daysAgo * DAY_MS,
      ...extra,
    };
    if (status === 'completed' || status === 'warning') base.result = demoResult(base);
    return base;
  };
  const analyses = [
    analysis(horses[0]!, 'completed', 30, { anomalies: ['head_bobbing'], anomaliesDetected: 1, findingLevel: 'low' }),
    analysis(horses[1]!, 'warning', 10, { gait: 'trot', findingLevel: 'moderate', anomalies: ['stride_length'], anomaliesDetected: 1 }),
    analysis(horses[0]!, 'failed', 5, {
      errorMessage: 'E_PASS_SINGLE: only one pass was detected.',
      steps: null,
      findingLevel: null,
    }),
  ];
  for (const a of analyses) store.analyses.set(a.analysisId, a);

  const note = (n: Omit<Notification, 'notificationId' | 'ownerId'>): Notification => ({
    notificationId: newId(),
    ownerId: userId,
    ...n,
  });
  const first = analyses[0]!;
  for (const n of [
    note({
      type: 'analysis_completed',
      title: 'Analysis completed',
      message: `The analysis of ${first.horseName} is ready.`,
      createdAt: new Date(now - 30 * DAY_MS + 60_000).toISOString(),
      isRead: true,
      analysisId: first.analysisId,
      horseId: first.horseId,
      horseName: first.horseName,
      actionUrl: `/app/analyses/${first.analysisId}`,
    }),
    note({
      type: 'diary_reminder',
      title: 'Farrier visit',
      message: `Brisko is due for the farrier this week.`,
      createdAt: new Date(now - 1 * DAY_MS).toISOString(),
      isRead: false,
      analysisId: null,
      horseId: horses[1]!.horseId,
      horseName: horses[1]!.name,
      actionUrl: `/app/horses/${horses[1]!.horseId}`,
    }),
  ]) {
    store.notifications.set(n.notificationId, n);
  }
}
