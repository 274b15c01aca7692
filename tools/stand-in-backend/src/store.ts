// In-memory records of the stand-in. Everything lives for the life of the process (or until a
// control reset) and is rebuilt from the seed.
import { randomBytes, randomUUID, scryptSync, timingSafeEqual } from 'node:crypto';
import type { AiConversationRecord } from './assistant.js';

// Where the bytes of a stored file come from: a file of the repository's fixtures, bytes a client
// uploaded, or a blob of the blob store.
export type FileSource =
  | { kind: 'disk'; path: string; contentType: string }
  | { kind: 'memory'; bytes: Buffer; contentType: string }
  | { kind: 'blob'; blobName: string; contentType: string };

export interface User {
  userId: string;
  username: string;
  email: string;
  firstName: string;
  lastName: string;
  isEmailVerified: boolean;
  requiresUsername: boolean;
  passwordHash: string;
  isActive: boolean;
  createdAt: string;
  lastLoginAt: string | null;
  roles: string[];
  preferredCurrency: string | null;
  preferredLanguage: string | null;
  timeZone: string | null;
  picture: FileSource | null;
}

// A new account as sign-up or an outside sign-in makes it: active, without roles, preferences or
// picture.
export function newUser(fields: Pick<User, 'username' | 'email' | 'firstName' | 'lastName' | 'isEmailVerified' | 'requiresUsername' | 'passwordHash'>): User {
  return {
    userId: newId(),
    ...fields,
    isActive: true,
    createdAt: new Date().toISOString(),
    lastLoginAt: null,
    roles: [],
    preferredCurrency: null,
    preferredLanguage: null,
    timeZone: null,
    picture: null,
  };
}

export type AccessLevel = 'none' | 'view' | 'edit';
export const SHARE_SECTIONS = ['info', 'analyses', 'diary', 'finance', 'files'] as const;
export type ShareSection = (typeof SHARE_SECTIONS)[number];
export type HorseAccess = Record<ShareSection, AccessLevel>;

// The horse fields that owners write; the stand-in keeps them as sent.
export const HORSE_TEXT_FIELDS = ['name', 'gender', 'breed', 'color', 'dateOfBirth', 'ueln', 'microchip', 'ownerName', 'disease', 'description'] as const;
export type HorseTextField = (typeof HORSE_TEXT_FIELDS)[number];

export interface Horse extends Record<HorseTextField, string | null> {
  horseId: string;
  ownerId: string;
  name: string;
  horseOfTheWeekConsent: boolean;
  isActive: boolean;
  createdAt: string;
  updatedAt: string;
  picture: FileSource | null;
}

// A horse as the service creates it: no optional field filled, not offered as horse of the week.
export function blankHorse(ownerId: string, createdAt: string, fields: Partial<Horse> = {}): Horse {
  return {
    horseId: newId(),
    ownerId,
    name: '',
    gender: null,
    breed: null,
    color: null,
    dateOfBirth: null,
    ueln: null,
    microchip: null,
    ownerName: null,
    disease: null,
    description: null,
    horseOfTheWeekConsent: false,
    isActive: true,
    createdAt,
    updatedAt: createdAt,
    picture: null,
    ...fields,
  };
}

export interface HorseShare {
  shareId: string;
  horseId: string;
  userId: string;
  // Shares of the older kind carry only a permission.
  access: HorseAccess | null;
  permission: 'view' | 'analyze';
  createdAt: string;
}

export interface HorseTransfer {
  transferId: string;
  horseId: string;
  fromUserId: string;
  toUserId: string | null;
  toEmail: string | null;
  token: string;
  createdAt: string;
  expiresAt: string;
}

export interface DiaryEntry {
  diaryId: string;
  horseId: string;
  category: string;
  fields: Record<string, string | null>;
  createdAt: string;
  updatedAt: string;
  createdByUserId: string;
}

// A date that the reading of a document found inside it, and what the user made of it.
export interface DocumentDate {
  dateId: string;
  date: string;
  title: string;
  due: boolean;
  status: 'pending' | 'added' | 'linked' | 'dismissed';
  diaryId: string | null;
}

// A file stored for a horse, with what the (scripted) reading found in it. `sha256` tells a second
// upload of the same bytes apart.
export interface HorseDocument {
  documentId: string;
  horseId: string;
  displayName: string;
  originalFileName: string;
  contentType: string;
  sizeBytes: number;
  sha256: string;
  category: string;
  documentDate: string;
  indexStatus: string;
  summary: string;
  keyFindings: string[];
  dates: DocumentDate[];
  uploadedByUserId: string;
  createdAt: string;
  file: FileSource;
}

// A choice of the horse of the week, with the public part of the horse as it was when chosen.
export interface HorseOfTheWeek {
  horseId: string;
  snapshot: { horseName: string; breed: string | null; color: string | null; gender: string | null; dateOfBirth: string | null; picture: FileSource | null };
  weekStartDate: string;
  weekEndDate: string;
  weekNumber: number;
  notes: string | null;
  selectedByUserId: string;
  selectedAt: string;
}

export const horseOfTheWeekSnapshot = (h: Horse): HorseOfTheWeek['snapshot'] => ({
  horseName: h.name,
  breed: h.breed,
  color: h.color,
  gender: h.gender,
  dateOfBirth: h.dateOfBirth,
  picture: h.picture,
});

export interface AnalysisShare {
  shareId: string;
  analysisId: string;
  ownerId: string;
  token: string;
  createdAt: string;
  expiresAt: string;
  viewers: { userId: string; lastViewedAt: string }[];
  anonymousViews: number;
  // Users who keep the link in their "shared with you" list.
  receivedBy: string[];
}

export type AnalysisStatus = 'pending' | 'in_queue' | 'processing' | 'completed' | 'warning' | 'failed';

export interface Anomaly {
  anomalyType: string;
  severity: string;
  affectedLeg: string;
  details: Record<string, unknown>;
}

export interface Analysis {
  analysisId: string;
  // Who made the analysis.
  userId: string;
  horseId: string;
  horseName: string;
  status: AnalysisStatus;
  createdAt: string;
  updatedAt: string;
  gait: string;
  direction: string;
  fileName: string | null;
  videoLength: number | null;
  fps: number | null;
  errorMessage: string | null;
  analysisWarning: string | null;
  anomalies: Anomaly[];
  anomaliesDetected: number;
  findingLevel: 'none' | 'watch' | 'detected' | null;
  analysisQualityScore: number | null;
  analysisQualityLabel: string | null;
  resultVersion: number;
  jsonFilePath: string | null;
  steps: Record<string, number> | null;
  note: string | null;
  surface: string | null;
  warmUp: string | null;
  shoeing: string | null;
  nerveBlock: boolean | null;
  flexionTest: boolean | null;
  // What the service keeps beside the record: the result document as it is downloaded, the
  // videos, whether pose points and angle pictures exist, and the processing times.
  stored: {
    result: Buffer | null;
    video: { source: FileSource; videoType: string } | null;
    cleanVideo: FileSource | null;
    pose: boolean;
    // Per foot, how many angle pictures exist; null when none were made.
    angleImages: Record<string, number> | null;
    // Angle pictures answered as an address of their own (else clients fetch the endpoint itself).
    angleImageAddresses: boolean;
  };
  queuedAt: number | null;
  finishedAt: number | null;
  viewedAt: string | null;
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

// A token that an e-mail carries: it verifies an address, resets a password or confirms a change
// of address. Each works once and expires.
export interface AccountToken {
  kind: 'verify-email' | 'password-reset' | 'email-change';
  userId: string;
  // The address an e-mail change moves to.
  newEmail: string | null;
  createdAtMs: number;
  expiresAtMs: number;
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
  horseShares = new Map<string, HorseShare>();
  transfers = new Map<string, HorseTransfer>();
  diaries = new Map<string, DiaryEntry>();
  documents = new Map<string, HorseDocument>();
  horsesOfTheWeek = new Map<string, HorseOfTheWeek>();
  analyses = new Map<string, Analysis>();
  analysisShares = new Map<string, AnalysisShare>();
  notifications = new Map<string, Notification>();
  aiConversations = new Map<string, AiConversationRecord>();
  uploadSessions = new Map<string, UploadSession>();
  accountTokens = new Map<string, AccountToken>();
  // Wrong passwords in a row per user, and until when the account is locked.
  signInFailures = new Map<string, { count: number; lockedUntilMs: number }>();
  // When a verification e-mail was last resent, per address in lower case.
  verificationResends = new Map<string, number>();
  // Accounts of outside identities, keyed "{provider}:{subject}".
  externalLogins = new Map<string, string>();

  clear(): void {
    for (const map of Object.values(this)) if (map instanceof Map) map.clear();
  }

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

  sharesOfHorse(horseId: string): HorseShare[] {
    return [...this.horseShares.values()].filter((s) => s.horseId === horseId).sort((a, b) => a.createdAt.localeCompare(b.createdAt));
  }

  shareOf(horseId: string, userId: string): HorseShare | undefined {
    for (const s of this.horseShares.values()) if (s.horseId === horseId && s.userId === userId) return s;
    return undefined;
  }

  pendingTransferOf(horseId: string, now = Date.now()): HorseTransfer | undefined {
    for (const t of this.transfers.values()) if (t.horseId === horseId && Date.parse(t.expiresAt) > now) return t;
    return undefined;
  }

  analysesOfHorse(horseId: string): Analysis[] {
    return [...this.analyses.values()].filter((a) => a.horseId === horseId);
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

  // Removes a horse with everything that hangs on it.
  deleteHorse(horseId: string): void {
    this.horses.delete(horseId);
    for (const [id, s] of this.horseShares) if (s.horseId === horseId) this.horseShares.delete(id);
    for (const [id, t] of this.transfers) if (t.horseId === horseId) this.transfers.delete(id);
    for (const [id, d] of this.diaries) if (d.horseId === horseId) this.diaries.delete(id);
    for (const [id, d] of this.documents) if (d.horseId === horseId) this.documents.delete(id);
    for (const [week, w] of this.horsesOfTheWeek) if (w.horseId === horseId) this.horsesOfTheWeek.delete(week);
    for (const a of this.analysesOfHorse(horseId)) this.deleteAnalysis(a.analysisId);
  }

  // Removes an account with its horses (and all that hangs on them), the analyses it made, the
  // shares it received and whatever else is kept for it.
  deleteUser(userId: string): void {
    for (const h of [...this.horses.values()]) if (h.ownerId === userId) this.deleteHorse(h.horseId);
    for (const a of [...this.analyses.values()]) if (a.userId === userId) this.deleteAnalysis(a.analysisId);
    for (const [id, s] of this.horseShares) if (s.userId === userId) this.horseShares.delete(id);
    for (const [id, t] of this.transfers) if (t.fromUserId === userId || t.toUserId === userId) this.transfers.delete(id);
    for (const [id, n] of this.notifications) if (n.ownerId === userId) this.notifications.delete(id);
    for (const [id, u] of this.uploadSessions) if (u.ownerId === userId) this.uploadSessions.delete(id);
    for (const [token, t] of this.accountTokens) if (t.userId === userId) this.accountTokens.delete(token);
    for (const [key, id] of this.externalLogins) if (id === userId) this.externalLogins.delete(key);
    for (const s of this.analysisShares.values()) s.receivedBy = s.receivedBy.filter((id) => id !== userId);
    this.signInFailures.delete(userId);
    this.users.delete(userId);
  }

  deleteAnalysis(analysisId: string): void {
    this.analyses.delete(analysisId);
    for (const [id, s] of this.analysisShares) if (s.analysisId === analysisId) this.analysisShares.delete(id);
  }
}
