import { afterEach, describe, expect, it } from 'vitest';
import { DIARY_CATEGORIES, localMidnight, type DiaryEntry } from '$lib/services/diary';
import {
  editingValues,
  type FormValues,
  missingRequired,
  readRange,
  startingValues,
  storedFields,
} from './diary-form';

const zone = process.env.TZ;
afterEach(() => {
  if (zone === undefined) delete process.env.TZ;
  else process.env.TZ = zone;
});

const { drugs, vaccinations, boarding, shoeing } = DIARY_CATEGORIES;
const all = () => true;
const entry = (fields: Partial<DiaryEntry>): DiaryEntry => ({
  diaryId: 'd1',
  horseId: 'h1',
  category: 'drugs',
  createdAt: '2025-01-01T00:00:00Z',
  updatedAt: '2025-01-01T00:00:00Z',
  ...fields,
});

describe.each(['UTC', 'Europe/Rome', 'America/Los_Angeles'])('dates in %s', (local) => {
  it('keeps a drug course on its days through save and edit', () => {
    process.env.TZ = local;
    const values = {
      ...startingValues(drugs, 'drugs'),
      field1: 'Bute',
      field2_start: '2025-03-01',
      field2_end: '2025-03-30',
    };
    const stored = storedFields(drugs, values, all);
    expect(readRange(stored.field2)).toEqual({ start: '2025-03-01', end: '2025-03-30' });
    const again = editingValues(drugs, entry(stored));
    expect([again.field2_start, again.field2_end]).toEqual(['2025-03-01', '2025-03-30']);
  });

  it('starts a required date on the local day, also just before midnight', () => {
    process.env.TZ = local;
    const lateEvening = new Date(2025, 2, 31, 23, 30);
    const values = startingValues(vaccinations, 'vaccinations', { now: lateEvening });
    expect(values.field2).toBe('2025-03-31');
    expect(values.field3).toBe('');
    const course = startingValues(drugs, 'drugs', { now: lateEvening });
    expect([course.field2_start, course.field2_end]).toEqual(['2025-03-31', '2025-04-07']);
  });
});

describe('the form', () => {
  it('reads an older range stored in UTC as the local days it named', () => {
    process.env.TZ = 'Europe/Rome';
    const old = JSON.stringify({ start: '2025-02-28T23:00:00.000Z', end: '2025-03-04T23:00:00Z' });
    expect(readRange(old)).toEqual({ start: '2025-03-01', end: '2025-03-05' });
    expect(localMidnight('2025-07-01')).toBe('2025-07-01T00:00:00.000+02:00');
    expect(readRange('{"start":"x"}')).toBeNull();
  });

  it('fills every date from a found date, the reminder field from its due date and the notes', () => {
    const values = startingValues(vaccinations, 'vaccinations', {
      prefillDate: '2025-05-01',
      fromFile: { dateId: 'x', date: '2025-05-01', reminderDate: '2025-11-01', note: 'From the certificate' },
    });
    expect([values.field2, values.field3, values.field5]).toEqual([
      '2025-05-01',
      '2025-11-01',
      'From the certificate',
    ]);
    expect(startingValues(vaccinations, 'vaccinations', { prefillDate: '2025-13-45' }).field2).not.toBe(
      '2025-13-45',
    );
  });

  it('stores blanks and 0 as null, a typed price as typed, and keeps a price it did not show', () => {
    const values: FormValues = {
      ...startingValues(boarding, 'boarding'),
      field1: 'Yard',
      field3: '2025-01-10',
      field5: '1 250,50',
    };
    expect(values['field4']).toBe('');
    const stored = storedFields(boarding, values, all);
    expect(stored).toMatchObject({
      field1: 'Yard',
      field3: '2025-01-10',
      field4: null,
      field5: '1 250,50',
      field10: null,
    });
    const withoutPrice = storedFields(
      boarding,
      { ...values, field5: '9' },
      (f) => f.key !== 'field5',
      entry({ field5: '300' }),
    );
    expect(withoutPrice.field5).toBe('300');
    const shoe = storedFields(shoeing, { ...startingValues(shoeing, 'shoeing'), field5: 0 }, all);
    expect([shoe.field1, shoe.field5]).toEqual(['normal', null]);
  });

  it('names the first required field left empty', () => {
    const values = { ...startingValues(drugs, 'drugs'), field2_end: ' ' };
    expect(missingRequired(drugs, values)?.key).toBe('field1');
    expect(missingRequired(drugs, { ...values, field1: 'Bute' })?.key).toBe('field2');
    expect(missingRequired(drugs, { ...values, field1: 'Bute', field2_end: '2025-01-02' })).toBeNull();
  });
});
