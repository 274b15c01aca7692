// The registration form: its fields, their errors and what a refused registration means.

import { toast } from 'svelte-sonner';
import { get } from 'svelte/store';
import { isApiClientError } from '$lib/api/errors';
import { t } from '$lib/i18n';
import { notifyFailure } from '$lib/services/failure-report';
import { registerUser } from '../calls';
import {
  fieldErrorText,
  validateRegistration,
  type Registration,
  type RegistrationField,
} from './validation';

const translate = (key: string): string => get(t)(key);

/** The fields whose texts from the backend's validation errors are shown under them. */
const BACKEND_FIELDS = ['firstName', 'lastName', 'username', 'email', 'password'] as const;

export interface RegistrationFailure {
  message: string;
  fieldErrors: Partial<Record<RegistrationField, string>>;
}

/** What a failed registration shows: the message, and the texts under the fields it concerns. */
export function describeRegistrationFailure(error: unknown): RegistrationFailure {
  const failure: RegistrationFailure = { message: translate('auth.accountCreationFailed'), fieldErrors: {} };
  if (!isApiClientError(error)) return failure;
  if (error.code === 'EMAIL_ALREADY_EXISTS') {
    failure.message = failure.fieldErrors.email = translate('auth.emailAlreadyExists');
  } else if (error.code === 'USERNAME_ALREADY_EXISTS') {
    failure.message = failure.fieldErrors.username = translate('auth.usernameAlreadyTaken');
  } else if (error.validationErrors) {
    for (const field of BACKEND_FIELDS) {
      const first = error.validationErrors[field]?.[0];
      if (first) failure.fieldErrors[field] = first;
    }
    const first = Object.values(error.validationErrors).flat()[0];
    if (first) failure.message = first;
  } else if (error.status < 500) {
    failure.message = error.message;
  }
  return failure;
}

export class SignUpForm {
  #form = $state<Registration>({
    firstName: '',
    lastName: '',
    username: '',
    email: '',
    password: '',
    confirmPassword: '',
    termsAccepted: false,
  });
  #errors = $state<Partial<Record<RegistrationField, string>>>({});
  #submitting = $state(false);
  #registered: (email: string) => void;

  /** `registered` goes on to the notice that the verification e-mail was sent. */
  constructor(registered: (email: string) => void) {
    this.#registered = registered;
  }

  /** The values the inputs bind to, field by field. */
  get form(): Registration {
    return this.#form;
  }

  /** The texts under the fields; a field without one has none. */
  get errors(): Readonly<Partial<Record<RegistrationField, string>>> {
    return this.#errors;
  }

  get submitting(): boolean {
    return this.#submitting;
  }

  /** Takes the text under a field away once the user changes it. */
  clearError(field: RegistrationField): void {
    if (this.#errors[field] === undefined) return;
    this.#errors = { ...this.#errors, [field]: undefined };
  }

  async submit(): Promise<void> {
    if (this.#submitting) return;
    const found = validateRegistration(this.#form);
    this.#errors = Object.fromEntries(
      Object.entries(found).map(([field, error]) => [field, fieldErrorText(error, translate)]),
    );
    if (Object.keys(found).length > 0) return;
    this.#submitting = true;
    const { username, email, password, firstName, lastName } = this.#form;
    try {
      await registerUser({ username, email, password, firstName, lastName });
      toast.success(translate('auth.accountCreated'));
      this.#registered(email);
    } catch (error) {
      const failure = describeRegistrationFailure(error);
      this.#errors = { ...this.#errors, ...failure.fieldErrors };
      const fallback = translate('auth.accountCreationFailed');
      notifyFailure(fallback, {
        log: 'Registration error:',
        cause: error,
        toast: failure.message === fallback ? undefined : { description: failure.message },
      });
    } finally {
      this.#submitting = false;
    }
  }
}
