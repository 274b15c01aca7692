// The column profiles of the three data tables: analyses, horses and documents.

import type { TranslateFn } from '$lib/i18n';
import {
  formatHorseBreed,
  formatHorseColor,
  HORSE_BREEDS,
  HORSE_COLORS,
} from '$lib/services/horse-reference/lists';
import { HORSE_DOCUMENT_CATEGORIES } from '$lib/services/documents/types';
import { PILL_SAMPLE_CLASS, type ColumnProfile, type ColumnSpec } from '../../utils/column-layout';

const GAITS = ['walk', 'trot', 'canter', 'gallop', 'unknown'] as const;
// The texts of the analysis status badge, one per status.
const STATUS_TEXTS = ['completed', 'warning', 'failed', 'processing', 'notSentYet', 'inQueue'] as const;
const QUALITY_LABELS = ['excellent', 'good', 'fair', 'poor'] as const;
const HORSE_GENDERS = ['mare', 'stallion', 'gelding'] as const;

/**
 * Twelve dates (the 28th of each month of 2026 at 23:58) as the cells write them: medium date with
 * short time, or the date alone in the short or medium style.
 */
export function sampleDateTexts(locale: string | undefined, withTime: boolean, short: boolean): string[] {
  const format = new Intl.DateTimeFormat(
    locale,
    withTime && !short
      ? { dateStyle: 'medium', timeStyle: 'short' }
      : { dateStyle: short ? 'short' : 'medium' },
  );
  return Array.from({ length: 12 }, (_, month) => format.format(new Date(2026, month, 28, 23, 58)));
}

const column = (id: string, label: string, minimum: number, extra: Partial<ColumnSpec> = {}): ColumnSpec => ({
  id,
  label,
  minimum,
  sortable: true,
  ...extra,
});

const pills = (values: string[], valueExtra?: number): Partial<ColumnSpec> => ({
  values,
  valueClass: PILL_SAMPLE_CLASS,
  ...(valueExtra === undefined ? {} : { valueExtra }),
});

export function analysesTableColumns(
  t: TranslateFn,
  { horse = true, compare = false, locale }: { horse?: boolean; compare?: boolean; locale?: string } = {},
): ColumnProfile {
  const header = (name: string) => t(`analyses.analysesTable.header.${name}`);
  const anomalies = pills([header('detected'), header('notDetected')]);
  const horseColumn = (spec: Partial<ColumnSpec>) =>
    horse ? [column('horse', header('horse'), 0, spec)] : [];
  return {
    reserved: compare ? 32 : 0,
    desktop: [
      column('createdAt', header('date'), 76, { values: sampleDateTexts(locale, true, false) }),
      ...horseColumn({ minimum: 160, flex: 1 }),
      column('videoLength', header('duration'), 72),
      column('gait', header('gait'), 80, pills(GAITS.map((gait) => t(`analyses.gaits.${gait}`)))),
      column('anomaliesDetected', header('anomalies'), 36, anomalies),
      column(
        'status',
        header('status'),
        100,
        pills(
          STATUS_TEXTS.map((s) => t(`analysis.${s}`)),
          32,
        ),
      ),
      column('quality', header('quality'), 80, pills(QUALITY_LABELS.map((q) => t(`quality.labels.${q}`)))),
      column('actions', header('actions'), 84, { sortable: false }),
    ],
    compact: [
      column('createdAt', header('date'), 76, {
        shrinkMinimum: 56,
        values: sampleDateTexts(locale, false, true),
        valueClass: 'text-xs tabular-nums',
      }),
      ...horseColumn({ minimum: 96, flex: 1, shrinkMinimum: 56 }),
      column('anomaliesDetected', header('anomalies'), 36, { ...anomalies, compactWidth: 36 }),
      column('actions', header('actions'), 84, { sortable: false }),
    ],
  };
}

export function horsesTableColumns(
  t: TranslateFn,
  {
    analyze = false,
    administrator = false,
    locale,
  }: { analyze?: boolean; administrator?: boolean; locale?: string } = {},
): ColumnProfile {
  const header = (name: string) => t(`horses.horsesTable.header.${name}`);
  // A picker's action cell holds a "Select" button with an arrow.
  const actions = analyze
    ? column('actions', header('actions'), 48, {
        sortable: false,
        values: [t('common.select')],
        valueClass: 'text-sm font-medium',
        valueExtra: 42,
      })
    : column('actions', header('actions'), 88, { sortable: false });
  return {
    desktop: [
      column('image', header('image'), 64, { sortable: false }),
      column('name', header('name'), 120, { flex: 2 }),
      column('age', header('age'), 56),
      column('gender', header('gender'), 80, pills(HORSE_GENDERS.map((g) => t(`horses.badges.gender.${g}`)))),
      column('breed', header('breed'), 100, {
        flex: 1,
        ...pills(HORSE_BREEDS.map((b) => formatHorseBreed(b, t))),
      }),
      column(
        'color',
        header('color'),
        80,
        pills(
          HORSE_COLORS.map((c) => formatHorseColor(c, t)),
          12,
        ),
      ),
      ...(administrator ? [column('administratorName', header('administrator'), 120, { flex: 1 })] : []),
      column('createdAt', header('created'), 100, { values: sampleDateTexts(locale, false, false) }),
      actions,
    ],
    compact: [
      column('image', header('image'), 64, { sortable: false, compactWidth: 64 }),
      column('name', header('name'), 96, { flex: 2, shrinkMinimum: 64 }),
      actions,
    ],
  };
}

export function documentsTableColumns(t: TranslateFn, locale?: string): ColumnProfile {
  const header = (name: string) => t(`documents.table.${name}`);
  const categories = HORSE_DOCUMENT_CATEGORIES.map((category) => t(`documents.categories.${category}`));
  return {
    desktop: [
      column('date', header('date'), 100, { values: sampleDateTexts(locale, false, false) }),
      column('horse', header('horse'), 160, { flex: 1 }),
      column('name', header('name'), 120, { flex: 2 }),
      column('category', header('category'), 100, pills(categories)),
      column('ai', header('ai'), 80, { values: [header('read'), t('documents.notRead')], valueExtra: 18 }),
      column('actions', header('actions'), 120, { sortable: false }),
    ],
    compact: [
      column('horse', header('horse'), 64, { flex: 1, shrinkMinimum: 56, truncateOnShrink: true }),
      column('name', header('name'), 96, { flex: 2, shrinkMinimum: 64, truncateOnShrink: true }),
      column('actions', header('actions'), 120, { sortable: false }),
    ],
  };
}
