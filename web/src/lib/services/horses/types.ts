// The backend's horse records as the interface reads them; other fields pass through unchanged.

export type AccessLevel = 'none' | 'view' | 'edit';

/** The parts of a horse's record that a share opens to another user, in the order shown. */
export const SHARE_SECTIONS = ['info', 'analyses', 'diary', 'finance', 'files'] as const;
export type ShareSection = (typeof SHARE_SECTIONS)[number];

/** What the signed-in user may do with each section of a horse shared with them. */
export type HorseAccess = Record<ShareSection, AccessLevel>;

/** The older, single-word form of a share's access. */
export type SharePermission = 'view' | 'analyze';

export interface Horse {
  /** A record created offline carries a temporary "temp_…" id until the sync queue created it. */
  horseId: string;
  name?: string;
  /** "stallion", "mare" or "gelding"; "unknown" on a record created offline without one. */
  gender?: string;
  breed?: string;
  color?: string;
  /** An ISO date or date-time; its first ten characters are the date. */
  dateOfBirth?: string;
  age?: number;
  ueln?: string;
  microchip?: string;
  ownerName?: string;
  disease?: string;
  description?: string;
  horseOfTheWeekConsent?: boolean;
  isActive?: boolean;
  createdAt?: string;
  updatedAt?: string;
  ownerId?: string;
  /** True when another user shared this horse with the signed-in user. */
  isShared?: boolean;
  access?: HorseAccess | null;
  permission?: string | null;
  administratorName?: string;
  /** The owner's currency code on a shared horse; its costs are shown in it. */
  ownerCurrency?: string;
  /** Present and non-empty when the horse has a picture. */
  imagePath?: string | null;
  [field: string]: unknown;
}

/** The fields a caller gives to create or change a horse. */
export type HorseFields = Partial<Omit<Horse, 'horseId'>>;

export interface HorseShare {
  shareId: string;
  sharedWithUserId: string;
  sharedWithFirstName?: string | null;
  sharedWithLastName?: string | null;
  sharedWithUsername?: string | null;
  access?: HorseAccess | null;
  permission?: string | null;
  [field: string]: unknown;
}

/** The transfer of one of the user's horses that waits for its recipient. */
export interface PendingHorseTransfer {
  toEmail?: string | null;
  toUserId?: string | null;
  expiresAt: string;
  [field: string]: unknown;
}

/** A transfer offered to the signed-in user. */
export interface IncomingTransfer {
  transferId: string;
  horseId: string;
  horseName: string;
  fromUsername: string;
  expiresAt: string;
  [field: string]: unknown;
}

export const HORSES = 'horses';
