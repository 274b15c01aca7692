// The checks of the registration and user-name forms. They answer translation keys, so that the
// pages show them in the current language and the tests compare them exactly.

/** The symbols that satisfy the password's symbol rule; no other character does. */
export const PASSWORD_SYMBOLS = '!@#$%^&*()_+-=[]{};\':"\\|,.<>?';

export interface PasswordRule {
  /** The checklist text's key. */
  key: string;
  test: (password: string) => boolean;
}

export const PASSWORD_RULES: readonly PasswordRule[] = [
  { key: 'auth.passwordMinLength', test: (password) => password.length >= 8 },
  { key: 'auth.passwordLowercase', test: (password) => /[a-z]/.test(password) },
  { key: 'auth.passwordUppercase', test: (password) => /[A-Z]/.test(password) },
  { key: 'auth.passwordNumber', test: (password) => /[0-9]/.test(password) },
  { key: 'auth.passwordSymbol', test: (password) => [...password].some((c) => PASSWORD_SYMBOLS.includes(c)) },
];

/** The longest texts the registration accepts, in characters. */
export const REGISTRATION_LIMITS = { name: 20, username: 20, email: 100, password: 100 } as const;

// Local part, "@", domain, "." and a top-level domain of two or more letters, over the whole text.
const EMAIL_FORM = /^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}$/;

export interface Registration {
  firstName: string;
  lastName: string;
  username: string;
  email: string;
  password: string;
  confirmPassword: string;
  termsAccepted: boolean;
}

export type RegistrationField = keyof Registration;

/** A field's error: the key of its text and, for the password, the keys of the failed rules. */
export interface FieldError {
  key: string;
  failedRules?: string[];
}

export type RegistrationErrors = Partial<Record<RegistrationField, FieldError>>;

export function validateRegistration(form: Registration): RegistrationErrors {
  const errors: RegistrationErrors = {};
  if (!form.firstName.trim()) errors.firstName = { key: 'auth.firstNameRequired' };
  if (!form.lastName.trim()) errors.lastName = { key: 'auth.lastNameRequired' };
  if (!form.username.trim()) errors.username = { key: 'auth.usernameRequired' };
  else if (/\s/.test(form.username)) errors.username = { key: 'auth.usernameNoSpaces' };
  else if (form.username.length < 3 || form.username.length > 20)
    errors.username = { key: 'auth.usernameLength' };
  if (!form.email.trim()) errors.email = { key: 'auth.emailRequired' };
  else if (!EMAIL_FORM.test(form.email)) errors.email = { key: 'auth.emailInvalid' };
  if (!form.password) errors.password = { key: 'auth.passwordRequired' };
  else {
    const failedRules = PASSWORD_RULES.filter((rule) => !rule.test(form.password)).map((rule) => rule.key);
    if (failedRules.length > 0) errors.password = { key: 'auth.passwordRequirements', failedRules };
  }
  if (form.confirmPassword !== form.password) errors.confirmPassword = { key: 'auth.passwordsDoNotMatch' };
  if (!form.termsAccepted) errors.termsAccepted = { key: 'auth.termsAcceptRequired' };
  return errors;
}

/** The text of a field error: the password's names its failed rules after the heading. */
export function fieldErrorText(error: FieldError, t: (key: string) => string): string {
  if (!error.failedRules) return t(error.key);
  return `${t(error.key)} ${error.failedRules.map((key) => t(key)).join(', ')}`;
}

/** The key of what is wrong with a chosen user name, or null. Checked on the trimmed name. */
export function validateChosenUsername(name: string): string | null {
  const trimmed = name.trim();
  if (!trimmed) return 'auth.usernameRequired';
  if (trimmed.length < 3 || trimmed.length > 20) return 'auth.usernameLength';
  if (/\s/.test(trimmed)) return 'auth.usernameNoSpaces';
  return null;
}
