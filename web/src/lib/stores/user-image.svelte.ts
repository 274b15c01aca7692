// Tells every view of the user's picture that it changed, and keeps the address last loaded so that
// a newly mounted view shows it at once.

import { registerAccountReset } from '$lib/services/auth';

class UserImageStore {
  #refreshTrigger = $state(0);
  #imageUrl = $state('');

  /** Changes whenever the picture changed; 0 until it first does. */
  get refreshTrigger(): number {
    return this.#refreshTrigger;
  }

  get imageUrl(): string {
    return this.#imageUrl;
  }

  setImageUrl(url: string): void {
    this.#imageUrl = url;
  }

  triggerRefresh(): void {
    this.#refreshTrigger = Date.now();
  }

  reset(): void {
    this.#refreshTrigger = 0;
    this.#imageUrl = '';
  }
}

export const userImageStore = new UserImageStore();

registerAccountReset('user image state', () => userImageStore.reset());
