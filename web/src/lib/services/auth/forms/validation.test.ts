import { describe, expect, it } from 'vitest';
import { englishDictionary, translate } from '$lib/i18n/translation';
import {
  fieldErrorText,
  validateChosenUsername,
  validateRegistration,
  type Registration,
} from './validation';

const english = (key: string): string => translate(englishDictionary, key);

const valid: Registration = {
  firstName: 'Anna',
  lastName: 'Miller',
  username: 'anna',
  email: 'anna.m+horses@stable-1.example.org',
  password: 'Canter#2024',
  confirmPassword: 'Canter#2024',
  termsAccepted: true,
};

/** The English texts of the errors a form gets. */
const errorsOf = (changes: Partial<Registration>) =>
  Object.fromEntries(
    Object.entries(validateRegistration({ ...valid, ...changes })).map(([field, error]) => [
      field,
      fieldErrorText(error, english),
    ]),
  );

describe('registration', () => {
  it('a complete form has no errors, and an empty one has all of them at once', () => {
    expect(errorsOf({})).toEqual({});
    expect(
      errorsOf({
        firstName: ' ',
        lastName: '',
        username: '',
        email: '',
        password: '',
        confirmPassword: 'x',
        termsAccepted: false,
      }),
    ).toEqual({
      firstName: 'First name is required',
      lastName: 'Last name is required',
      username: 'Username is required',
      email: 'Email is required',
      password: 'Password is required',
      confirmPassword: 'Passwords do not match',
      termsAccepted: 'You must accept the Terms of Service and Privacy Policy to continue',
    });
  });

  it.each([
    ['Canter2024', 'Password must contain: 1 symbol (!@#$%^&*...)'],
    ['Canter/2024', 'Password must contain: 1 symbol (!@#$%^&*...)'],
    ['Canter~2024', 'Password must contain: 1 symbol (!@#$%^&*...)'],
    ['Äpfel#2024x'.toLowerCase(), 'Password must contain: 1 uppercase letter'],
    [
      'ab',
      'Password must contain: At least 8 characters, 1 uppercase letter, 1 number, 1 symbol (!@#$%^&*...)',
    ],
    ['ÄÖÜäöü12!!', 'Password must contain: 1 lowercase letter, 1 uppercase letter'],
    ['Canter"2024', undefined],
    ['Canter\\2024', undefined],
  ])('password %j', (password, expected) => {
    expect(errorsOf({ password, confirmPassword: password }).password).toBe(expected);
  });

  it.each([
    [' ab ', 'Username cannot contain spaces'],
    ['ab', 'Username must be between 3 and 20 characters'],
    ['a'.repeat(21), 'Username must be between 3 and 20 characters'],
    ['a'.repeat(20), undefined],
  ])('user name %j', (username, expected) => {
    expect(errorsOf({ username }).username).toBe(expected);
  });

  it.each([
    ['anna@example', 'Please enter a valid email address'],
    ['anna@example.c', 'Please enter a valid email address'],
    ['an na@example.com', 'Please enter a valid email address'],
    ['anna@example.com ', 'Please enter a valid email address'],
    ['a_b%c@x-y.co', undefined],
  ])('e-mail %j', (email, expected) => {
    expect(errorsOf({ email }).email).toBe(expected);
  });
});

describe('the chosen user name', () => {
  it.each([
    ['   ', 'auth.usernameRequired'],
    [' ab ', 'auth.usernameLength'],
    ['anna b', 'auth.usernameNoSpaces'],
    ['  Anna  ', null],
  ])('%j', (name, expected) => {
    expect(validateChosenUsername(name)).toBe(expected);
  });
});
