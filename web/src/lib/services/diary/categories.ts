// The eleven diary categories: the fields of an entry's form in their order, the order in which an
// entry is shown, and how an entry feeds the horse's cost summary.

import type { DiaryFieldKey } from './types';

export type DiaryFieldType = 'date' | 'daterange' | 'text' | 'textarea' | 'number' | 'select' | 'multiselect';

export interface DiaryFieldOption {
  value: string;
  label: string;
}

export interface DiaryFieldDefinition {
  key: DiaryFieldKey;
  label: string;
  type: DiaryFieldType;
  required: boolean;
  placeholder?: string;
  defaultValue?: string | number;
  emptyLabel?: string;
  options?: DiaryFieldOption[];
}

export interface DiaryCostMapping {
  field: DiaryFieldKey;
  dateField?: DiaryFieldKey;
  nextField?: DiaryFieldKey;
  monthly?: boolean;
  endField?: DiaryFieldKey;
}

export interface DiaryCategory {
  title: string;
  fields: DiaryFieldDefinition[];
  displayFields: DiaryFieldKey[];
  cost: DiaryCostMapping;
}

export const DIARY_CATEGORY_ORDER = [
  'veterinary',
  'vaccinations',
  'drugs',
  'feed',
  'supplements',
  'shoeing',
  'osteopath',
  'dentist',
  'coggins',
  'vermifugo',
  'boarding',
] as const;

export type DiaryCategoryKey = (typeof DIARY_CATEGORY_ORDER)[number];

export const isDiaryCategory = (value: unknown): value is DiaryCategoryKey =>
  (DIARY_CATEGORY_ORDER as readonly unknown[]).includes(value);

const options = (values: string[]): DiaryFieldOption[] =>
  values.map((value) => ({ value, label: `diary.options.${value.replaceAll(' ', '_')}` }));

const DOSAGE_UNITS = options(['g', 'mg', 'ml', 'l', 'oz', 'tbsp', 'tsp', 'scoop', 'sachet', 'other']);
const FREQUENCIES = options(['twice daily', 'once daily', 'weekly', 'monthly', 'as needed']);
// The feed counts read the same in every language, so they carry their text instead of a key.
const FEED_FREQUENCIES: DiaryFieldOption[] = [
  { value: '1', label: '1 time per day' },
  { value: '2', label: '2 times per day' },
  { value: '3', label: '3 times per day' },
  { value: '4', label: '4 times per day' },
  ...options(['always available']),
];
const BOARDING_TYPES: DiaryFieldOption[] = [
  ...['full_livery', 'box_paddock', 'field_livery', 'part_livery', 'diy_livery'].map((value) => ({
    value,
    label: `diary.categories.boarding.options.${value}`,
  })),
  ...options(['other']),
];

const PRICE = 'diary.categories.osteopath.fields.price';
const PRICE_PLACEHOLDER = 'diary.placeholders.priceCurrency';
const NOTES_PLACEHOLDER = 'diary.placeholders.additionalNotes';

type Extra = Partial<Omit<DiaryFieldDefinition, 'key' | 'label' | 'type' | 'required'>>;

const field = (
  key: DiaryFieldKey,
  label: string,
  type: DiaryFieldType,
  required = false,
  extra: Extra = {},
): DiaryFieldDefinition => ({ key, label, type, required, ...extra });

const price = (key: DiaryFieldKey, label = PRICE) =>
  field(key, label, 'number', false, { placeholder: PRICE_PLACEHOLDER });
const notes = (key: DiaryFieldKey, label: string, placeholder = NOTES_PLACEHOLDER) =>
  field(key, label, 'textarea', false, { placeholder });
const text = (key: DiaryFieldKey, label: string, placeholder: string, required = false) =>
  field(key, label, 'text', required, { placeholder });
const dosage = (key: DiaryFieldKey, label: string) => field(key, label, 'number', false, { defaultValue: 0 });
const units = (key: DiaryFieldKey, label: string) =>
  field(key, label, 'select', false, { defaultValue: 'g', options: DOSAGE_UNITS });

const order = (...keys: DiaryFieldKey[]): DiaryFieldKey[] => keys;

const c = (name: string) => `diary.categories.${name}`;

export const DIARY_CATEGORIES: Record<DiaryCategoryKey, DiaryCategory> = {
  veterinary: {
    title: `${c('veterinary')}.title`,
    fields: [
      field('field1', `${c('osteopath')}.fields.date`, 'date', true),
      text('field2', `${c('vaccinations')}.fields.veterinarian`, 'diary.placeholders.veterinarianName'),
      text('field3', `${c('osteopath')}.fields.reason`, 'diary.placeholders.reasonForVisit'),
      field('field4', `${c('osteopath')}.fields.treatment`, 'textarea', false, {
        placeholder: 'diary.placeholders.treatmentPerformed',
      }),
      price('field7'),
      field('field5', `${c('osteopath')}.fields.nextAppointment`, 'date'),
      notes('field6', `${c('osteopath')}.fields.notes`),
    ],
    displayFields: order('field1', 'field2', 'field3', 'field4', 'field7', 'field5', 'field6'),
    cost: { field: 'field7', dateField: 'field1', nextField: 'field5' },
  },
  vaccinations: {
    title: `${c('vaccinations')}.title`,
    fields: [
      field('field1', `${c('vaccinations')}.fields.vaccinationType`, 'select', true, {
        options: options(['influenza', 'tetanus', 'ehv', 'rabies', 'wee', 'eee', 'west_nile', 'other']),
      }),
      field('field2', `${c('vaccinations')}.fields.administrationDate`, 'date', true),
      field('field3', `${c('vaccinations')}.fields.renewalDate`, 'date'),
      text('field4', `${c('vaccinations')}.fields.veterinarian`, 'diary.placeholders.veterinarianName'),
      price('field6'),
      notes('field5', `${c('vaccinations')}.fields.notes`),
    ],
    displayFields: order('field1', 'field2', 'field3', 'field4', 'field6', 'field5'),
    cost: { field: 'field6', dateField: 'field2', nextField: 'field3' },
  },
  drugs: {
    title: `${c('drugs')}.title`,
    fields: [
      text('field1', `${c('drugs')}.fields.drugName`, 'diary.placeholders.enterDrugName', true),
      field('field2', `${c('drugs')}.fields.treatmentPeriod`, 'daterange', true),
      dosage('field3', `${c('drugs')}.fields.dosageAmount`),
      units('field4', `${c('drugs')}.fields.dosageUnit`),
      field('field5', `${c('drugs')}.fields.frequency`, 'select', false, { options: FREQUENCIES }),
      field('field6', `${c('drugs')}.fields.administrationMethod`, 'select', false, {
        options: options(['oral', 'injection', 'topical', 'inhalation', 'rectal', 'other']),
      }),
      text('field7', `${c('drugs')}.fields.reason`, 'diary.placeholders.reasonForTreatment'),
      text('field8', `${c('drugs')}.fields.veterinarian`, 'diary.placeholders.prescribingVeterinarian'),
      price('field10'),
      notes('field9', `${c('drugs')}.fields.notes`),
    ],
    displayFields: order(
      'field1',
      'field2',
      'field3',
      'field4',
      'field5',
      'field6',
      'field7',
      'field8',
      'field10',
      'field9',
    ),
    cost: { field: 'field10', dateField: 'field2' },
  },
  feed: {
    title: `${c('feed')}.title`,
    fields: [
      field('field1', `${c('feed')}.fields.feedType`, 'select', true, {
        options: options([
          'pellets',
          'grain',
          'bran',
          'sweet_feed',
          'complete_feed',
          'senior_feed',
          'performance_feed',
          'other',
        ]),
      }),
      dosage('field2', `${c('feed')}.fields.dosageAmount`),
      units('field3', `${c('feed')}.fields.dosageUnit`),
      field('field4', `${c('feed')}.fields.frequency`, 'select', false, {
        defaultValue: '2',
        options: FEED_FREQUENCIES,
      }),
      text('field5', `${c('feed')}.fields.brandSupplier`, 'diary.placeholders.feedBrandSupplier'),
      price('field7', `${c('boarding')}.fields.monthlyCost`),
      notes('field6', `${c('feed')}.fields.notes`),
    ],
    displayFields: order('field1', 'field2', 'field3', 'field4', 'field5', 'field7', 'field6'),
    cost: { field: 'field7', monthly: true },
  },
  supplements: {
    title: `${c('supplements')}.title`,
    fields: [
      text(
        'field1',
        `${c('supplements')}.fields.supplementName`,
        'diary.placeholders.enterSupplementName',
        true,
      ),
      field('field2', `${c('supplements')}.fields.treatmentPeriod`, 'daterange', true),
      dosage('field3', `${c('supplements')}.fields.dosageAmount`),
      units('field4', `${c('supplements')}.fields.dosageUnit`),
      field('field5', `${c('supplements')}.fields.frequency`, 'select', false, { options: FREQUENCIES }),
      text('field6', `${c('supplements')}.fields.purpose`, 'diary.placeholders.purposeOfSupplementation'),
      price('field8'),
      notes('field7', `${c('supplements')}.fields.notes`),
    ],
    displayFields: order('field1', 'field2', 'field3', 'field4', 'field5', 'field6', 'field8', 'field7'),
    cost: { field: 'field8', dateField: 'field2' },
  },
  shoeing: {
    title: `${c('shoeing')}.title`,
    fields: [
      field('field1', `${c('shoeing')}.fields.shoeingType`, 'select', true, {
        defaultValue: 'normal',
        options: options(['normal', 'orthopedic', 'therapeutic', 'trimming']),
      }),
      field('field2', `${c('shoeing')}.fields.date`, 'date', true),
      field('field3', `${c('shoeing')}.fields.nextShoeDate`, 'date', false, {
        placeholder: 'diary.placeholders.nextShoeDate',
      }),
      text('field4', `${c('shoeing')}.fields.farrier`, 'diary.placeholders.farrierName'),
      price('field5', `${c('shoeing')}.fields.price`),
      notes('field6', `${c('shoeing')}.fields.notes`, 'diary.placeholders.additionalNotesShoeing'),
    ],
    displayFields: order('field1', 'field2', 'field3', 'field4', 'field5', 'field6'),
    cost: { field: 'field5', dateField: 'field2', nextField: 'field3' },
  },
  osteopath: {
    title: `${c('osteopath')}.title`,
    fields: [
      field('field1', `${c('osteopath')}.fields.date`, 'date', true),
      text('field2', `${c('osteopath')}.fields.osteopathName`, 'diary.placeholders.osteopathName'),
      text('field3', `${c('osteopath')}.fields.reason`, 'diary.placeholders.reasonForVisit'),
      field('field4', `${c('osteopath')}.fields.treatment`, 'textarea', false, {
        placeholder: 'diary.placeholders.treatmentPerformed',
      }),
      price('field5'),
      field('field6', `${c('osteopath')}.fields.nextAppointment`, 'date'),
      notes('field7', `${c('osteopath')}.fields.notes`),
    ],
    displayFields: order('field1', 'field2', 'field3', 'field4', 'field5', 'field6', 'field7'),
    cost: { field: 'field5', dateField: 'field1', nextField: 'field6' },
  },
  dentist: {
    title: `${c('dentist')}.title`,
    fields: [
      field('field1', `${c('dentist')}.fields.date`, 'date', true),
      text('field2', `${c('dentist')}.fields.dentistName`, 'diary.placeholders.dentistName'),
      field('field3', `${c('dentist')}.fields.procedure`, 'select', false, {
        options: options(['routine_floating', 'extraction', 'filling', 'examination', 'other']),
      }),
      price('field4', `${c('dentist')}.fields.price`),
      field('field5', `${c('dentist')}.fields.nextAppointment`, 'date'),
      notes('field6', `${c('dentist')}.fields.notes`),
    ],
    displayFields: order('field1', 'field2', 'field3', 'field4', 'field5', 'field6'),
    cost: { field: 'field4', dateField: 'field1', nextField: 'field5' },
  },
  coggins: {
    title: `${c('coggins')}.title`,
    fields: [
      field('field1', `${c('coggins')}.fields.testDate`, 'date', true),
      field('field2', `${c('coggins')}.fields.result`, 'select', false, {
        options: options(['negative', 'positive']),
      }),
      text('field3', `${c('coggins')}.fields.veterinarian`, 'diary.placeholders.veterinarianName'),
      text('field4', `${c('coggins')}.fields.certificateNumber`, 'diary.placeholders.certificateNumber'),
      field('field5', `${c('coggins')}.fields.expirationDate`, 'date'),
      price('field6', `${c('coggins')}.fields.price`),
      notes('field7', `${c('coggins')}.fields.notes`),
    ],
    displayFields: order('field1', 'field2', 'field3', 'field4', 'field5', 'field6', 'field7'),
    cost: { field: 'field6', dateField: 'field1', nextField: 'field5' },
  },
  vermifugo: {
    title: `${c('vermifugo')}.title`,
    fields: [
      text('field1', `${c('vermifugo')}.fields.productName`, 'diary.placeholders.dewormingProductName', true),
      field('field2', `${c('vermifugo')}.fields.administrationDate`, 'date', true),
      dosage('field3', `${c('vermifugo')}.fields.dosageAmount`),
      units('field4', `${c('vermifugo')}.fields.dosageUnit`),
      field('field5', `${c('vermifugo')}.fields.type`, 'select', false, {
        options: options(['paste', 'powder', 'liquid', 'injection', 'other']),
      }),
      field('field6', `${c('vermifugo')}.fields.nextDueDate`, 'date'),
      text('field7', `${c('vermifugo')}.fields.veterinarian`, 'diary.placeholders.veterinarianName'),
      price('field9'),
      notes('field8', `${c('vermifugo')}.fields.notes`),
    ],
    displayFields: order(
      'field1',
      'field2',
      'field3',
      'field4',
      'field5',
      'field6',
      'field7',
      'field9',
      'field8',
    ),
    cost: { field: 'field9', dateField: 'field2', nextField: 'field6' },
  },
  boarding: {
    title: `${c('boarding')}.title`,
    fields: [
      text('field1', `${c('boarding')}.fields.stable`, `${c('boarding')}.placeholders.stable`, true),
      field('field2', `${c('boarding')}.fields.boardingType`, 'select', false, { options: BOARDING_TYPES }),
      price('field5', `${c('boarding')}.fields.monthlyCost`),
      field('field3', `${c('boarding')}.fields.startDate`, 'date', true),
      field('field4', `${c('boarding')}.fields.endDate`, 'date', false, {
        defaultValue: 'none',
        emptyLabel: `${c('boarding')}.ongoing`,
      }),
      field('field6', `${c('boarding')}.fields.included`, 'multiselect', false, {
        placeholder: `${c('boarding')}.placeholders.included`,
        options: options([
          'hay',
          'feed',
          'supplements_admin',
          'bedding',
          'box_cleaning',
          'turnout',
          'rugs',
          'exercise',
          'horse_walker',
          'indoor_arena',
          'round_pen',
          'tack_locker',
          'vet_farrier_holding',
        ]),
      }),
      text('field7', `${c('boarding')}.fields.contact`, `${c('boarding')}.placeholders.contact`),
      notes('field8', `${c('boarding')}.fields.notes`),
    ],
    displayFields: order('field1', 'field2', 'field5', 'field3', 'field4', 'field6', 'field7', 'field8'),
    cost: { field: 'field5', dateField: 'field3', monthly: true, endField: 'field4' },
  },
};
