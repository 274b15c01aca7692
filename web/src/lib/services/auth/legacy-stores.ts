// Sign-in records that earlier versions kept: a record in the secure-storage vault snapshot and a
// plain token file. Both are only read as a fallback and removed.

import { BaseDirectory, exists, readTextFile, remove } from '$lib/native/fs';
import { appDataDir, join } from '$lib/native/path';
import { Vault, type Store } from '$lib/native/vault';

export const LEGACY_VAULT_FILE = 'auth-tokens.hold';
export const LEGACY_VAULT_CLIENT = 'pelmora-auth';
export const LEGACY_VAULT_RECORD = 'tokens';
export const LEGACY_TOKEN_FILE = 'auth-tokens.json';

/** A sign-in record as earlier versions stored it. */
export interface LegacyTokens {
  token: string;
  refreshToken: string;
  userId?: string | null;
  email?: string | null;
}

interface OpenVault {
  vault: Vault;
  store: Store;
}

let opening: Promise<OpenVault | null> | undefined;

// The vault is opened only when an earlier version left a snapshot: opening a missing snapshot
// would create a new one under the built-in legacy password, and a client is never created for
// the same reason. The opening is shared by every later use; a failure is not tried again.
async function openVault(): Promise<OpenVault | null> {
  const path = await join(await appDataDir(), LEGACY_VAULT_FILE);
  if (!(await exists(path))) return null;
  const vault = await Vault.load(path);
  const store = (await vault.loadClient(LEGACY_VAULT_CLIENT)).getStore();
  return { vault, store };
}

function legacyVault(): Promise<OpenVault | null> {
  opening ??= openVault();
  return opening;
}

/** The tokens record of the legacy vault, or null; rejects when the vault cannot be read. */
export async function readLegacyVaultTokens(): Promise<LegacyTokens | null> {
  const opened = await legacyVault();
  const bytes = await opened?.store.get(LEGACY_VAULT_RECORD);
  if (!bytes) return null;
  return JSON.parse(new TextDecoder().decode(bytes)) as LegacyTokens;
}

/** Removes the tokens record; the snapshot is written back only when there was one. */
export async function removeLegacyVaultTokens(): Promise<void> {
  const opened = await legacyVault();
  if (!opened) return;
  const removed = await opened.store.remove(LEGACY_VAULT_RECORD);
  if (removed !== null) await opened.vault.save();
}

/** The legacy token file's record, or null when there is none or it does not parse. */
export async function readLegacyTokenFile(): Promise<LegacyTokens | null> {
  try {
    if (!(await exists(LEGACY_TOKEN_FILE, { baseDir: BaseDirectory.AppData }))) return null;
    return JSON.parse(
      await readTextFile(LEGACY_TOKEN_FILE, { baseDir: BaseDirectory.AppData }),
    ) as LegacyTokens;
  } catch {
    return null;
  }
}

export async function deleteLegacyTokenFile(): Promise<void> {
  if (await exists(LEGACY_TOKEN_FILE, { baseDir: BaseDirectory.AppData })) {
    await remove(LEGACY_TOKEN_FILE, { baseDir: BaseDirectory.AppData });
  }
}

/** Forgets the opened vault; for tests. */
export function resetLegacyVaultForTests(): void {
  opening = undefined;
}
