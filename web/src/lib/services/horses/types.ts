// The backend's horse record as the interface reads it; other fields pass through unchanged.

export interface Horse {
  /** A record created offline carries a temporary "temp_…" id until the sync queue created it. */
  horseId: string;
  name?: string;
  createdAt?: string;
  updatedAt?: string;
  imagePath?: string;
  [field: string]: unknown;
}

export const HORSES = 'horses';
