// The horse form's input rules: what a keystroke leaves in a field, what a save accepts, and the
// record sent to the backend.

import type { Horse, HorseFields } from '$lib/services/horses';
import { FIELD_LIMITS } from '$lib/utils/field-limits';

export const HORSE_GENDERS = ['stallion', 'mare', 'gelding'] as const;

/** Upper case, only A-Z and 0-9, at most fifteen characters. */
export const normalizeUeln = (text: string): string =>
  text
    .toUpperCase()
    .replace(/[^A-Z0-9]/g, '')
    .slice(0, FIELD_LIMITS.horseUeln);

/** A three-digit country code followed by twelve letters or digits. */
export const isValidUeln = (ueln: string): boolean => /^\d{3}[A-Z0-9]{12}$/.test(ueln);

/** Only digits, at most fifteen. */
export const normalizeMicrochip = (text: string): string =>
  text.replace(/\D/g, '').slice(0, FIELD_LIMITS.horseMicrochip);

export const isValidMicrochip = (microchip: string): boolean => /^\d{15}$/.test(microchip);

export type OwnerChoice = 'me' | 'other';

export interface HorseFormValues {
  name: string;
  ueln: string;
  microchip: string;
  /** Year-month-day, or empty. */
  dateOfBirth: string;
  ownerChoice: OwnerChoice;
  otherOwner: string;
  gender: string;
  color: string;
  breed: string;
  disease: string;
  description: string;
  horseOfTheWeek: boolean;
}

export const emptyHorseForm = (): HorseFormValues => ({
  name: '',
  ueln: '',
  microchip: '',
  dateOfBirth: '',
  ownerChoice: 'me',
  otherOwner: '',
  gender: '',
  color: '',
  breed: '',
  disease: '',
  description: '',
  horseOfTheWeek: true,
});

/** The user as the owner choice names them. */
export interface FormUser {
  fullName: string;
  username: string;
}

export const userOwnerName = (user: FormUser | null): string => user?.fullName || user?.username || '';

export function formFromHorse(horse: Horse, user: FormUser | null): HorseFormValues {
  const owner = horse.ownerName ?? '';
  const isUser = !owner || owner === user?.fullName || owner === user?.username;
  return {
    name: horse.name ?? '',
    ueln: horse.ueln ?? '',
    microchip: horse.microchip ?? '',
    dateOfBirth: (horse.dateOfBirth ?? '').slice(0, 10),
    ownerChoice: isUser ? 'me' : 'other',
    otherOwner: isUser ? '' : owner,
    gender: horse.gender ?? '',
    color: horse.color ?? '',
    breed: horse.breed ?? '',
    disease: horse.disease ?? '',
    description: horse.description ?? '',
    horseOfTheWeek: horse.horseOfTheWeekConsent !== false,
  };
}

export type HorseFormField = 'image' | 'name' | 'gender' | 'ueln' | 'microchip';
export type HorseFormErrors = Partial<Record<HorseFormField, string>>;

/**
 * The checks of a save, in the order shown; the values are translation keys. A name is checked as
 * it is sent, without the blanks around it.
 */
export function validateHorseForm(values: HorseFormValues, editingImage: boolean): HorseFormErrors {
  const errors: HorseFormErrors = {};
  if (values.name.trim() === '') errors.name = 'editHorseDialog.errors.nameRequired';
  if (values.gender === '') errors.gender = 'editHorseDialog.errors.genderRequired';
  if (values.ueln !== '' && !isValidUeln(values.ueln)) errors.ueln = 'editHorseDialog.errors.uelnInvalid';
  if (values.microchip !== '' && !isValidMicrochip(values.microchip))
    errors.microchip = 'editHorseDialog.errors.microchipInvalid';
  if (editingImage) errors.image = 'editHorseDialog.errors.imageEditing';
  return errors;
}

/**
 * The record sent on a save. A new horse carries only the fields given; a change sends null for a
 * field the user emptied, since a field left out keeps its old value on the backend.
 */
export function horsePayload(
  values: HorseFormValues,
  user: FormUser | null,
  { editing, shared }: { editing: boolean; shared: boolean },
): HorseFields {
  const ownerName = values.ownerChoice === 'me' ? userOwnerName(user) : values.otherOwner;
  const optional: Record<string, string> = {
    ueln: values.ueln,
    microchip: values.microchip,
    dateOfBirth: values.dateOfBirth,
    breed: values.breed,
    color: values.color,
    disease: values.disease,
    description: values.description,
    ownerName,
  };
  const payload: Record<string, unknown> = {
    name: values.name.trim(),
    gender: values.gender,
    isActive: true,
  };
  for (const [field, value] of Object.entries(optional)) {
    if (value !== '') payload[field] = value;
    else if (editing) payload[field] = null;
  }
  if (!shared) payload.horseOfTheWeekConsent = values.horseOfTheWeek;
  return payload;
}
