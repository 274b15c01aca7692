// The state of a horse's sharing and transfer dialogs: the shares, the pending transfer and the
// requests that change them. Every failure is told by a toast and keeps what the user typed.

import { toast } from 'svelte-sonner';
import { get } from 'svelte/store';
import { isApiClientError, isPlainObject } from '$lib/api/errors';
import type { TranslateFn } from '$lib/i18n';
import { currentUser } from '$lib/services/auth/state';
import { notifyFailure } from '$lib/services/failure-report';
import {
  cancelHorseTransfer,
  DEFAULT_SHARE_ACCESS,
  getHorseShares,
  getHorseTransfer,
  initiateHorseTransfer,
  removeHorseShare,
  shareHorse,
  updateHorseShare,
  type HorseAccess,
  type HorseShare,
  type PendingHorseTransfer,
} from '$lib/services/horses';
import { effectiveAccess, isOwnIdentity } from './share-view';

const statusOf = (error: unknown): number | null => (isApiClientError(error) ? error.status : null);

function bodyError(error: unknown): string {
  if (!isApiClientError(error) || !isPlainObject(error.body)) return '';
  return typeof error.body.error === 'string' ? error.body.error.trim() : '';
}

export class HorseSharingState {
  shares = $state<HorseShare[]>([]);
  loading = $state(true);
  identity = $state('');
  access = $state<HorseAccess>({ ...DEFAULT_SHARE_ACCESS });
  editing = $state<HorseShare | null>(null);
  editAccess = $state<HorseAccess>({ ...DEFAULT_SHARE_ACCESS });
  revoking = $state<string | null>(null);
  sharing = $state(false);
  saving = $state(false);
  sending = $state(false);
  cancelling = $state(false);
  transferIdentity = $state('');
  transfer = $state<PendingHorseTransfer | null>(null);

  constructor(
    private readonly horseId: () => string,
    private readonly t: TranslateFn,
  ) {}

  async load(): Promise<void> {
    this.loading = true;
    try {
      const [shares, transfer] = await Promise.all([
        getHorseShares(this.horseId()),
        getHorseTransfer(this.horseId()),
      ]);
      this.shares = shares;
      this.transfer = transfer;
    } catch (error) {
      console.error('Error loading shares:', error);
      this.shares = [];
    } finally {
      this.loading = false;
    }
  }

  async share(): Promise<void> {
    const identity = this.identity.trim();
    if (!identity) return;
    this.sharing = true;
    try {
      this.shares = await shareHorse(this.horseId(), identity, { ...this.access });
      this.identity = '';
      this.access = { ...DEFAULT_SHARE_ACCESS };
      toast.success(this.t('horses.sharing.shareSuccess'));
    } catch (error) {
      const status = statusOf(error);
      // A refusal names the user themselves only when they typed their own address or name.
      if (status === 404) notifyFailure(this.t('horses.sharing.errorUserNotFound'));
      else if (status === 400 && isOwnIdentity(identity, get(currentUser)))
        notifyFailure(this.t('horses.sharing.errorSelfShare'));
      else notifyFailure(this.t('notices.shareFailed'));
    } finally {
      this.sharing = false;
    }
  }

  startEditing(share: HorseShare): void {
    this.editing = share;
    this.editAccess = effectiveAccess(share);
  }

  stopEditing(): void {
    this.editing = null;
  }

  async saveAccess(): Promise<void> {
    const share = this.editing;
    if (!share) return;
    this.saving = true;
    try {
      this.shares = await updateHorseShare(this.horseId(), share.shareId, { ...this.editAccess });
      this.editing = null;
      toast.success(this.t('horses.sharing.permissionUpdated'));
    } catch (error) {
      notifyFailure(this.t('horses.sharing.errorPermissionUpdate'), {
        log: 'Error updating access:',
        cause: error,
      });
    } finally {
      this.saving = false;
    }
  }

  async revoke(share: HorseShare): Promise<void> {
    this.revoking = share.shareId;
    try {
      await removeHorseShare(this.horseId(), share.shareId);
      this.shares = this.shares.filter((item) => item.shareId !== share.shareId);
      toast.success(this.t('horses.sharing.revokeSuccess'));
    } catch (error) {
      notifyFailure(this.t('notices.revokeFailed'), { log: 'Error revoking share:', cause: error });
    } finally {
      this.revoking = null;
    }
  }

  async sendTransfer(): Promise<void> {
    const identity = this.transferIdentity.trim();
    if (!identity) return;
    this.sending = true;
    try {
      this.transfer = await initiateHorseTransfer(this.horseId(), identity);
      this.transferIdentity = '';
      toast.success(this.t('horses.sharing.transferInitiated'));
    } catch (error) {
      await this.#transferRefused(error);
    } finally {
      this.sending = false;
    }
  }

  // A 404 may mean that the backend found no account and invited the address instead: that is
  // told only when a pending transfer is then found.
  async #transferRefused(error: unknown): Promise<void> {
    const status = statusOf(error);
    if (status === 404) {
      const pending = await getHorseTransfer(this.horseId());
      if (pending) {
        this.transfer = pending;
        this.transferIdentity = '';
        toast.info(this.t('horses.sharing.transferInviteSent'));
        return;
      }
    }
    notifyFailure((status === 400 && bodyError(error)) || this.t('notices.transferFailed'));
  }

  async cancelTransfer(): Promise<void> {
    this.cancelling = true;
    try {
      await cancelHorseTransfer(this.horseId());
      this.transfer = null;
      toast.success(this.t('horses.sharing.transferCancelled'));
    } catch (error) {
      notifyFailure(this.t('notices.cancelTransferFailed'), {
        log: 'Error cancelling transfer:',
        cause: error,
      });
    } finally {
      this.cancelling = false;
    }
  }
}
