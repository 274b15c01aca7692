import { describe, expect, it } from 'vitest';
import { ApiClientError } from '$lib/api/errors';
import {
  basicInfoChanges,
  basicInfoFailure,
  checkBasicInfo,
  checkDeletion,
  checkNewEmail,
  checkPasswordChange,
  deletionConfirmed,
  deletionFailure,
  emailChangeFailure,
  outcomeText,
  passwordChangeFailure,
} from './account-forms';

const refusal = (status: number, message = 'Refused.') =>
  new ApiClientError(message, { status, statusText: '', correlationId: 'c-1', body: null });

describe('basic information', () => {
  const form = { username: 'rider', firstName: 'Ada', lastName: 'Keller' };

  it.each([
    { change: { username: '   ' }, expected: { field: 'username', key: 'errors.usernameRequired' } },
    { change: { username: 'two words' }, expected: { field: 'username', key: 'auth.usernameNoSpaces' } },
    { change: { username: 'u'.repeat(51) }, expected: { field: 'username', key: 'errors.usernameLength' } },
    {
      change: { firstName: 'a'.repeat(101) },
      expected: { field: 'firstName', key: 'errors.firstNameLength' },
    },
    { change: { lastName: 'a'.repeat(101) }, expected: { field: 'lastName', key: 'errors.lastNameLength' } },
    { change: { username: ' padded ', firstName: 'a'.repeat(100) }, expected: null },
  ])('answers the first failing check for $change', ({ change, expected }) => {
    expect(checkBasicInfo({ ...form, ...change })).toEqual(expected);
  });

  it('sends trimmed names and leaves an empty one out', () => {
    expect(basicInfoChanges({ username: ' rider ', firstName: ' Ada ', lastName: '  ' })).toEqual({
      username: 'rider',
      firstName: 'Ada',
    });
  });

  it.each([
    {
      error: refusal(400, 'This username is already taken.'),
      expected: { field: 'username', key: 'errors.usernameTaken' },
    },
    { error: refusal(400, 'One or more fields are invalid.'), expected: { key: 'errors.invalidRequest' } },
    { error: refusal(403), expected: { key: 'errors.unauthorized' } },
    { error: refusal(500), expected: { key: 'errors.updateFailed' } },
    { error: new Error('offline'), expected: { key: 'errors.updateFailed' } },
  ])('shows $expected.key for a refusal', ({ error, expected }) => {
    expect(basicInfoFailure(error)).toEqual(expected);
  });
});

describe('e-mail address', () => {
  const errors = 'userProfile.changeEmail.errors';

  it.each([
    ['  ', `${errors}.required`],
    ['no-at.example', `${errors}.invalid`],
    ['a b@example.com', `${errors}.invalid`],
    ['rider@localhost', `${errors}.invalid`],
    [`${'a'.repeat(92)}@pelmora.test`, `${errors}.length`],
    [' RIDER@Pelmora.test ', `${errors}.same`],
  ])('refuses %j with %s', (typed, key) => {
    expect(checkNewEmail(typed, 'rider@pelmora.test')).toEqual({ field: 'newEmail', key });
  });

  it('accepts a new address', () => {
    expect(checkNewEmail(' new@pelmora.test ', 'rider@pelmora.test')).toBeNull();
  });

  it.each([
    {
      error: refusal(400, 'This email is already in use.'),
      expected: { field: 'newEmail', key: `${errors}.inUse` },
    },
    {
      error: refusal(400, 'A user with this address exists'),
      expected: { field: 'newEmail', key: `${errors}.inUse` },
    },
    { error: refusal(400, 'Invalid.'), expected: { field: 'newEmail', key: `${errors}.invalid` } },
    { error: refusal(403), expected: { key: 'auth.emailChangePermissionDenied' } },
    { error: refusal(502), expected: { key: 'auth.emailChangeFailed' } },
  ])('shows $expected.key for a refusal', ({ error, expected }) => {
    expect(emailChangeFailure(error)).toEqual(expected);
  });
});

describe('password', () => {
  const errors = 'userProfile.changePassword.errors';
  const good = { currentPassword: 'Old-pass-1', newPassword: 'New-pass-2', confirmPassword: 'New-pass-2' };

  it.each([
    {
      change: { currentPassword: '' },
      expected: { field: 'currentPassword', key: `${errors}.currentRequired` },
    },
    { change: { newPassword: '' }, expected: { field: 'newPassword', key: `${errors}.newRequired` } },
    {
      change: { confirmPassword: '' },
      expected: { field: 'confirmPassword', key: `${errors}.confirmRequired` },
    },
    {
      change: { confirmPassword: 'New-pass-3' },
      expected: { field: 'confirmPassword', key: `${errors}.mismatch` },
    },
  ])('answers the first failing check for $change', ({ change, expected }) => {
    expect(checkPasswordChange({ ...good, ...change })).toEqual(expected);
  });

  it('names the failed rules with the profile texts, joined by commas', () => {
    const outcome = checkPasswordChange({ ...good, newPassword: 'short', confirmPassword: 'short' })!;
    expect(outcome.field).toBe('newPassword');
    expect(outcomeText(outcome, (key) => key.split('.').at(-1)!)).toBe(
      'minLength, uppercase, number, symbol',
    );
  });

  it('accepts a 30-character password', () => {
    const long = 'Aa1!'.repeat(7) + 'xy';
    expect(checkPasswordChange({ ...good, newPassword: long, confirmPassword: long })).toBeNull();
  });

  it.each([
    {
      error: refusal(400, 'Current password is incorrect'),
      expected: { field: 'currentPassword', key: `${errors}.currentIncorrect` },
    },
    {
      error: refusal(400, 'Password must be at least 8 characters long.'),
      expected: { field: 'newPassword', key: `${errors}.requirements` },
    },
    {
      error: refusal(400, 'Bad body.'),
      expected: { field: 'currentPassword', key: 'errors.invalidRequest' },
    },
    { error: refusal(403), expected: { key: 'auth.passwordChangePermissionDenied' } },
    { error: refusal(500), expected: { key: 'auth.passwordChangeFailed' } },
  ])('shows $expected.key for a refusal', ({ error, expected }) => {
    expect(passwordChangeFailure(error)).toEqual(expected);
  });
});

describe('deletion', () => {
  it.each([
    ['delete', 'DELETE', 'en', true],
    ['  DELETE ', 'DELETE', 'en', true],
    ['slett', 'slett', 'no', true],
    ['SLETT', 'slett', 'no', true],
    ['SİL', 'sil', 'tr', true],
    ['delet', 'DELETE', 'en', false],
  ])('%j against %j (%s) confirms: %s', (typed, word, locale, expected) => {
    expect(deletionConfirmed(typed, word, locale)).toBe(expected);
  });

  it('asks for the word when nothing or something else was typed', () => {
    expect(checkDeletion(' ', 'DELETE')).toBe('userProfile.deleteAccount.errors.required');
    expect(checkDeletion('remove', 'DELETE')).toBe('userProfile.deleteAccount.errors.mismatch');
    expect(checkDeletion('delete', 'DELETE')).toBeNull();
  });

  it.each([
    [403, 'settings.deleteAccountPermissionDenied'],
    [404, 'settings.accountNotFound'],
    [500, 'settings.deleteAccountFailed'],
  ])('shows for status %i: %s', (status, key) => {
    expect(deletionFailure(refusal(status))).toBe(key);
  });
});
