// The button that sends the verification e-mail again, as the sign-in page and the notice after
// the registration show it: one request at a time, then a cooldown that counts down each second.

import { toast } from 'svelte-sonner';
import { get } from 'svelte/store';
import { t } from '$lib/i18n';
import { notifyFailure } from '$lib/services/failure-report';
import { resendVerificationEmail } from '../calls';

/** The cooldown after a successful resend, in seconds. */
export const RESEND_COOLDOWN_SECONDS = 60;

export class VerificationResender {
  #resending = $state(false);
  #cooldownSeconds = $state(0);
  #timer: ReturnType<typeof setInterval> | null = null;

  get resending(): boolean {
    return this.#resending;
  }

  /** The seconds left before another resend may go; 0 when it may. */
  get cooldownSeconds(): number {
    return this.#cooldownSeconds;
  }

  get disabled(): boolean {
    return this.#resending || this.#cooldownSeconds > 0;
  }

  /** The button's text in the current language. */
  label(translate: (key: string) => string): string {
    if (this.#resending) return translate('auth.resendingVerification');
    const text = translate('auth.resendVerificationEmail');
    return this.#cooldownSeconds > 0 ? `${text} (${this.#cooldownSeconds}s)` : text;
  }

  async resend(email: string): Promise<void> {
    if (this.disabled) return;
    this.#resending = true;
    const translate = get(t);
    try {
      const result = await resendVerificationEmail(email);
      if (result.success) {
        toast.success(translate('auth.resendVerificationSuccess'));
        this.#startCooldown(RESEND_COOLDOWN_SECONDS);
      } else {
        if (result.retryAfterSeconds && result.retryAfterSeconds > 0)
          this.#startCooldown(result.retryAfterSeconds);
        notifyFailure(result.message || translate('auth.resendVerificationFailed'));
      }
    } finally {
      this.#resending = false;
    }
  }

  /** Stops the countdown; the page calls it when it closes. */
  dispose(): void {
    if (this.#timer !== null) clearInterval(this.#timer);
    this.#timer = null;
  }

  #startCooldown(seconds: number): void {
    this.dispose();
    this.#cooldownSeconds = Math.ceil(seconds);
    this.#timer = setInterval(() => {
      this.#cooldownSeconds = Math.max(0, this.#cooldownSeconds - 1);
      if (this.#cooldownSeconds === 0) this.dispose();
    }, 1000);
  }
}
