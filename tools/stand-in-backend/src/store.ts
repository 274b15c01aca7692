// In-memory records of the stand-in. Everything lives for the life of the process (or until a
// control reset) and is rebuilt from the seed.
import { randomBytes, randomUUID, scryptSync, timingSafeEqual } from 'node:crypto';

export interface User {
  userId: string;
  username: string;
  email: string;
  firstName: string;
  lastName: string;
  isEmailVerified: boolean;
  requiresUsername: boolean;
  passwordHash: string;
}

export interface Horse {
  horseId: string;
  ownerId: string;
  name: string;
  breed: string | null;
  age: number | null;
  color: string | null;
  gender: string | null;
  createdAt: string;
  isShared: boolean;
}

export type AnalysisStatus = 'pending' | 'in_queue' | 'processing' | 'completed' | 'warning' | 'failed';

export interface Analysis {
  analysisId: string;
  ownerId: string;
  horseId: string;
  horseName: string;
  status: AnalysisStatus;
  createdAt: string;
  updatedAt: string;
  gait: string;
  direction: string;
  fileName: string | null;
  videoLength: number | null;
  errorMessage: string | null;
  anomalies: string[];
  anomaliesDetected: number;
  findingLevel: string | null;
  note: string | null;
  steps: Record<string, number> | null;
  result: Record<string, unknown> | null;
  // When the video arrived: the processing timeline runs from here.
  queuedAt: number | null;
  finishedAt: number | null;
}

export interface Notification {
  notificationId: string;
  ownerId: string;
  type: string;
  title: string;
  message: string | null;
  createdAt: string;
  isRead: boolean;
  analysisId: string | null;
  horseId: string | null;
  horseName: string | null;
  actionUrl: string | null;
}

export interface UploadBlock {
  index: number;
  blockId: string;
  size: number;
}

export interface UploadSession {
  uploadSessionId: string;
  ownerId: string;
  clientUploadId: string;
  analysisId: string;
  blobName: string;
  fileName: string;
  fileSize: number;
  chunkSizeBytes: number;
  blocks: UploadBlock[];
  completed: boolean;
  createdAt: string;
}

export function hashPassword(password: string): string {
  const salt = randomBytes(16);
  return `${salt.toString('hex')}:${scryptSync(password, salt, 32).toString('hex')}`;
}

export function passwordMatches(password: string, stored: string): boolean {
  const [saltHex, hashHex] = stored.split(':');
  if (!saltHex || !hashHex) return false;
  const expected = Buffer.from(hashHex, 'hex');
  const actual = scryptSync(password, Buffer.from(saltHex, 'hex'), expected.length);
  return timingSafeEqual(expected, actual);
}

export const newId = (): string => randomUUID();

export class Store {
  users = new Map<string, User>();
  horses = new Map<string, Horse>();
  analyses = new Map<string, Analysis>();
  notifications = new Map<string, Notification>();
  uploadSessions = new Map<string, UploadSession>();

  userByEmail(email: string): User | undefined {
    const wanted = email.trim().toLowerCase();
    for (const user of this.users.values()) if (user.email.toLowerCase() === wanted) return user;
    return undefined;
  }

  userByUsername(username: string): User | undefined {
    const wanted = username.trim().toLowerCase();
    for (const user of this.users.values()) if (user.username.toLowerCase() === wanted) return user;
    return undefined;
  }

  horsesOf(userId: string): Horse[] {
    return [...this.horses.values()].filter((h) => h.ownerId === userId);
  }

  analysesOf(userId: string): Analysis[] {
    return [...this.analyses.values()].filter((a) => a.ownerId === userId);
  }

  notificationsOf(userId: string): Notification[] {
    return [...this.notifications.values()]
      .filter((n) => n.ownerId === userId)
      .sort((a, b) => b.createdAt.localeCompare(a.createdAt));
  }

  sessionByClientUploadId(userId: string, clientUploadId: string): UploadSession | undefined {
    for (const s of this.uploadSessions.values()) {
      if (s.ownerId === userId && s.clientUploadId === clientUploadId) return s;
    }
    return undefined;
  }
}
