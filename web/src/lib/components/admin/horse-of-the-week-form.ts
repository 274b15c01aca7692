// The checks of the administrators' horse-of-the-week form, all shown at once.

export const NOTES_LIMIT = 500;

// Eight, four, four, four and twelve hexadecimal digits, over the whole text as typed.
const GUID = /^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$/;

export interface HorseOfTheWeekForm {
  horseId: string;
  /** YYYY-MM-DD as the date field gives it, or empty. */
  weekStartDate: string;
  notes: string;
}

export type HorseOfTheWeekErrors = Partial<Record<'horseId' | 'weekStartDate', string>>;

/** The key of each field's error; empty when the form may be sent. */
export function checkHorseOfTheWeek(form: HorseOfTheWeekForm): HorseOfTheWeekErrors {
  const errors: HorseOfTheWeekErrors = {};
  if (!form.horseId.trim()) errors.horseId = 'admin.errors.horseIdRequired';
  else if (!GUID.test(form.horseId)) errors.horseId = 'admin.errors.invalidGuid';
  if (!form.weekStartDate) errors.weekStartDate = 'admin.errors.weekDateRequired';
  return errors;
}
