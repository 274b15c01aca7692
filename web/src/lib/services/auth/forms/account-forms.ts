// The checks of the profile page's dialogs and what each refusal of the backend shows. They answer
// translation keys, so that the dialogs show them in the current language and the tests compare
// them exactly.

import { ApiClientError } from '$lib/api/errors';
import { PASSWORD_RULES } from './validation';

/**
 * The longest texts the profile dialogs accept, in characters. Passwords take as many as at
 * registration: a shorter field would cut a registered password and could never match it.
 */
export const PROFILE_LIMITS = { username: 50, name: 50, email: 100, password: 100 } as const;

const NAME_ERROR_LIMIT = 100;

/** What a dialog shows: an error under one of its fields, or a toast when no field is named. */
export interface Outcome<Field extends string> {
  field?: Field;
  key: string;
  /** For the new password: the keys of the rules it fails, shown after one another. */
  failedRules?: string[];
}

const statusOf = (error: unknown): number | null => (error instanceof ApiClientError ? error.status : null);

const messageHas = (error: unknown, ...words: string[]): boolean => {
  const message = (error instanceof Error ? error.message : '').toLowerCase();
  return words.some((word) => message.includes(word));
};

// --- Basic information

export interface BasicInfo {
  username: string;
  firstName: string;
  lastName: string;
}

export type BasicInfoField = keyof BasicInfo;

/** The first failing check of the basic-information dialog, or null. */
export function checkBasicInfo(form: BasicInfo): Outcome<BasicInfoField> | null {
  if (!form.username.trim()) return { field: 'username', key: 'errors.usernameRequired' };
  if (/\s/.test(form.username.trim())) return { field: 'username', key: 'auth.usernameNoSpaces' };
  if (form.username.trim().length > PROFILE_LIMITS.username)
    return { field: 'username', key: 'errors.usernameLength' };
  if (form.firstName.trim().length > NAME_ERROR_LIMIT)
    return { field: 'firstName', key: 'errors.firstNameLength' };
  if (form.lastName.trim().length > NAME_ERROR_LIMIT)
    return { field: 'lastName', key: 'errors.lastNameLength' };
  return null;
}

/** The changes sent for the form: trimmed, with an empty name left out. */
export function basicInfoChanges(form: BasicInfo): Record<string, string> {
  const changes: Record<string, string> = { username: form.username.trim() };
  if (form.firstName.trim()) changes.firstName = form.firstName.trim();
  if (form.lastName.trim()) changes.lastName = form.lastName.trim();
  return changes;
}

export function basicInfoFailure(error: unknown): Outcome<BasicInfoField> {
  const status = statusOf(error);
  if (status === 400 && messageHas(error, 'username'))
    return { field: 'username', key: 'errors.usernameTaken' };
  if (status === 400) return { key: 'errors.invalidRequest' };
  if (status === 403) return { key: 'errors.unauthorized' };
  return { key: 'errors.updateFailed' };
}

// --- E-mail address

// Text without blanks and "@", "@", the same, ".", the same: the whole text.
const EMAIL_FORM = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** The error of the new address, checked on the trimmed text, or null. */
export function checkNewEmail(newEmail: string, currentEmail: string): Outcome<'newEmail'> | null {
  const email = newEmail.trim();
  if (!email) return { field: 'newEmail', key: 'userProfile.changeEmail.errors.required' };
  if (!EMAIL_FORM.test(email)) return { field: 'newEmail', key: 'userProfile.changeEmail.errors.invalid' };
  if (email.length > PROFILE_LIMITS.email)
    return { field: 'newEmail', key: 'userProfile.changeEmail.errors.length' };
  if (email.toLowerCase() === currentEmail.toLowerCase())
    return { field: 'newEmail', key: 'userProfile.changeEmail.errors.same' };
  return null;
}

export function emailChangeFailure(error: unknown): Outcome<'newEmail'> {
  const status = statusOf(error);
  if (status === 400 && messageHas(error, 'already in use', 'exists'))
    return { field: 'newEmail', key: 'userProfile.changeEmail.errors.inUse' };
  if (status === 400) return { field: 'newEmail', key: 'userProfile.changeEmail.errors.invalid' };
  if (status === 403) return { key: 'auth.emailChangePermissionDenied' };
  return { key: 'auth.emailChangeFailed' };
}

// --- Password

export interface PasswordChange {
  currentPassword: string;
  newPassword: string;
  confirmPassword: string;
}

export type PasswordField = keyof PasswordChange;

/** The checklist texts of the profile's password dialog, one per registration rule, in order. */
export const PROFILE_PASSWORD_RULE_KEYS: readonly string[] = [
  'userProfile.changePassword.requirements.minLength',
  'userProfile.changePassword.requirements.lowercase',
  'userProfile.changePassword.requirements.uppercase',
  'userProfile.changePassword.requirements.number',
  'userProfile.changePassword.requirements.symbol',
];

export function checkPasswordChange(form: PasswordChange): Outcome<PasswordField> | null {
  const errors = 'userProfile.changePassword.errors';
  if (!form.currentPassword) return { field: 'currentPassword', key: `${errors}.currentRequired` };
  if (!form.newPassword) return { field: 'newPassword', key: `${errors}.newRequired` };
  if (!form.confirmPassword) return { field: 'confirmPassword', key: `${errors}.confirmRequired` };
  if (form.newPassword !== form.confirmPassword)
    return { field: 'confirmPassword', key: `${errors}.mismatch` };
  const failedRules = PASSWORD_RULES.flatMap((rule, index) =>
    rule.test(form.newPassword) ? [] : [PROFILE_PASSWORD_RULE_KEYS[index]!],
  );
  if (failedRules.length > 0) return { field: 'newPassword', key: '', failedRules };
  return null;
}

export function passwordChangeFailure(error: unknown): Outcome<PasswordField> {
  const status = statusOf(error);
  if (status === 400 && messageHas(error, 'current password', 'incorrect'))
    return { field: 'currentPassword', key: 'userProfile.changePassword.errors.currentIncorrect' };
  if (status === 400 && messageHas(error, 'password'))
    return { field: 'newPassword', key: 'userProfile.changePassword.errors.requirements' };
  if (status === 400) return { field: 'currentPassword', key: 'errors.invalidRequest' };
  if (status === 403) return { key: 'auth.passwordChangePermissionDenied' };
  return { key: 'auth.passwordChangeFailed' };
}

/** The text of an outcome: the failed rules' texts joined by ", " when it names them. */
export function outcomeText(outcome: Outcome<string>, t: (key: string) => string): string {
  return outcome.failedRules ? outcome.failedRules.map((key) => t(key)).join(', ') : t(outcome.key);
}

// --- Deletion

/**
 * True when the typed text is the confirmation word. Both sides are put in upper case by the
 * language's own rules, so that a word written in lower case in some language still matches.
 */
export function deletionConfirmed(typed: string, word: string, locale?: string): boolean {
  return typed.trim().toLocaleUpperCase(locale) === word.trim().toLocaleUpperCase(locale);
}

/** The error shown when the deletion is asked for without its word, or null. */
export function checkDeletion(typed: string, word: string, locale?: string): string | null {
  if (!typed.trim()) return 'userProfile.deleteAccount.errors.required';
  if (!deletionConfirmed(typed, word, locale)) return 'userProfile.deleteAccount.errors.mismatch';
  return null;
}

export function deletionFailure(error: unknown): string {
  const status = statusOf(error);
  if (status === 403) return 'settings.deleteAccountPermissionDenied';
  if (status === 404) return 'settings.accountNotFound';
  return 'settings.deleteAccountFailed';
}
