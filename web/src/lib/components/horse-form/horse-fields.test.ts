import { describe, expect, it } from 'vitest';
import {
  emptyHorseForm,
  formFromHorse,
  horsePayload,
  isValidUeln,
  normalizeMicrochip,
  normalizeUeln,
  validateHorseForm,
  type HorseFormValues,
} from './horse-fields';

const user = { fullName: 'Anna Rossi', username: 'anna' };
const form = (values: Partial<HorseFormValues>): HorseFormValues => ({
  ...emptyHorseForm(),
  name: 'Spirit',
  gender: 'mare',
  ...values,
});

describe('field input', () => {
  it.each([
    ['250-001 j12345678x', '250001J12345678', true],
    ['25A001J12345678', '25A001J12345678', false],
    ['250001j12345678999', '250001J12345678', true],
    ['250 001', '250001', false],
  ])('UELN %j becomes %j (valid: %s)', (typed, kept, valid) => {
    expect(normalizeUeln(typed)).toBe(kept);
    expect(isValidUeln(normalizeUeln(typed))).toBe(valid);
  });

  it.each([
    ['380 26a10x01 23456', '38026100123456'],
    ['1234567890123456789', '123456789012345'],
    ['abc', ''],
  ])('microchip %j becomes %j', (typed, kept) => {
    expect(normalizeMicrochip(typed)).toBe(kept);
  });
});

describe('checks on save', () => {
  it.each<[string, Partial<HorseFormValues>, boolean, Record<string, string>]>([
    ['empty optional fields pass', { ueln: '', microchip: '' }, false, {}],
    // The name is sent without its blanks, so blanks alone are no name.
    ['a name of spaces is missing', { name: '   ' }, false, { name: 'editHorseDialog.errors.nameRequired' }],
    [
      'everything wrong, in order',
      { name: '', gender: '', ueln: '25A001J12345678', microchip: '12345678901234' },
      true,
      {
        name: 'editHorseDialog.errors.nameRequired',
        gender: 'editHorseDialog.errors.genderRequired',
        ueln: 'editHorseDialog.errors.uelnInvalid',
        microchip: 'editHorseDialog.errors.microchipInvalid',
        image: 'editHorseDialog.errors.imageEditing',
      },
    ],
  ])('%s', (_, values, editingImage, errors) => {
    const found = validateHorseForm(form(values), editingImage);
    expect(found).toEqual(errors);
    expect(Object.keys(found)).toEqual(Object.keys(errors));
  });
});

describe('the record sent', () => {
  const values = form({ microchip: '', ueln: '250001J12345678', dateOfBirth: '2015-04-03' });

  it('a new horse carries only the fields given, with the user as owner and the consent', () => {
    expect(horsePayload(values, user, { editing: false, shared: false })).toEqual({
      name: 'Spirit',
      gender: 'mare',
      isActive: true,
      ueln: '250001J12345678',
      dateOfBirth: '2015-04-03',
      ownerName: 'Anna Rossi',
      horseOfTheWeekConsent: true,
    });
  });

  it('the name goes without the blanks around it', () => {
    expect(
      horsePayload({ ...values, name: '  Spirit of May ' }, user, { editing: false, shared: false }).name,
    ).toBe('Spirit of May');
  });

  it('a change sends null for an emptied field and no consent for a shared horse', () => {
    const payload = horsePayload({ ...values, ownerChoice: 'other', otherOwner: 'Stable Co' }, user, {
      editing: true,
      shared: true,
    });
    expect(payload).toMatchObject({ microchip: null, breed: null, ownerName: 'Stable Co' });
    expect(payload).not.toHaveProperty('horseOfTheWeekConsent');
  });
});

describe('filling the form from a horse', () => {
  it.each([
    [{ ownerName: 'Anna Rossi' }, 'me', ''],
    [{ ownerName: 'anna' }, 'me', ''],
    [{}, 'me', ''],
    [{ ownerName: 'Stable Co' }, 'other', 'Stable Co'],
  ])('owner %j gives %s', (fields, choice, other) => {
    const filled = formFromHorse({ horseId: 'h1', ...fields }, user);
    expect([filled.ownerChoice, filled.otherOwner]).toEqual([choice, other]);
  });

  it('takes the date part and says no only to an explicit refusal', () => {
    const filled = formFromHorse(
      { horseId: 'h1', dateOfBirth: '2015-04-03T00:00:00Z', horseOfTheWeekConsent: false },
      user,
    );
    expect([filled.dateOfBirth, filled.horseOfTheWeek]).toEqual(['2015-04-03', false]);
    expect(formFromHorse({ horseId: 'h1' }, user).horseOfTheWeek).toBe(true);
  });
});
