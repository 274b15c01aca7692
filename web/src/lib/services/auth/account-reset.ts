// Per-account state is cleared at every sign-in and sign-out, in one fixed order. Each store
// registers its own reset here when its module loads, so that the session needs to know none of
// them; a name that nobody registered is skipped.

export const ACCOUNT_RESET_ORDER = [
  'analysis state',
  'notifications',
  'video upload queue',
  'offline snapshots',
  'in-memory core data',
  'advanced cache',
  'image cache',
  'user image state',
] as const;

export type AccountResetName = (typeof ACCOUNT_RESET_ORDER)[number];

export type AccountReset = () => void | Promise<void>;

const resets = new Map<AccountResetName, AccountReset>();

/** Registers the reset of one store; a second registration under the same name replaces it. */
export function registerAccountReset(name: AccountResetName, reset: AccountReset): void {
  resets.set(name, reset);
}

/**
 * Runs every registered reset in order but those in `keep`; a failure is logged and the next one
 * still runs.
 */
export async function runAccountResets(
  reason: string,
  keep: readonly AccountResetName[] = [],
): Promise<void> {
  for (const name of ACCOUNT_RESET_ORDER) {
    const reset = resets.get(name);
    if (!reset || keep.includes(name)) continue;
    try {
      await reset();
    } catch (error) {
      console.error(`Failed to clear ${name} during ${reason}:`, error);
    }
  }
}

/** Activates the video upload queue for a user; registered by the upload queue. */
export type UploadQueueActivation = (userId: string, claimUnownedLegacyItems: boolean) => Promise<void>;

let uploadQueueActivation: UploadQueueActivation | undefined;

export function registerUploadQueueActivation(activation: UploadQueueActivation): void {
  uploadQueueActivation = activation;
}

export const uploadQueueActivationHandler = (): UploadQueueActivation | undefined => uploadQueueActivation;

/** Drops every registration; for tests. */
export function clearAccountRegistrationsForTests(): void {
  resets.clear();
  uploadQueueActivation = undefined;
}
