// Tells every view of the user's picture that it changed, and keeps the address last loaded so that
// a newly mounted view shows it at once. The change is the user-picture change of the change signals.

import { registerAccountReset } from '$lib/services/auth';
import { changeSignals } from '$lib/utils/change-signals.svelte';

class UserImageStore {
  #imageUrl = $state('');

  /** Changes whenever the picture changed; 0 until it first does. */
  get refreshTrigger(): number {
    return changeSignals.stamp('userPicture');
  }

  get imageUrl(): string {
    return this.#imageUrl;
  }

  setImageUrl(url: string): void {
    this.#imageUrl = url;
  }

  triggerRefresh(): void {
    changeSignals.raise('userPicture', undefined);
  }

  reset(): void {
    changeSignals.forget('userPicture');
    this.#imageUrl = '';
  }
}

export const userImageStore = new UserImageStore();

registerAccountReset('user image state', () => userImageStore.reset());
