// How the data tables fit their columns to the width they are given instead of scrolling
// sideways: each table's profile has a wide ("desktop") and a narrow ("compact") column set, and
// the layout picks one set and the width of every column from the measured texts.

export type ColumnSetName = 'desktop' | 'compact';

export interface ColumnSpec {
  id: string;
  /** The header text, translated. */
  label: string;
  /** Width in px that the column never goes below (except by shrinking or collapsing). */
  minimum: number;
  /** The header carries a 20 px sort arrow. */
  sortable: boolean;
  /** Share of the spare width the column receives. */
  flex?: number;
  /** In the compact set, the column may shrink down to this width. */
  shrinkMinimum?: number;
  /** When shrinking, the measured width is no floor (the text is cut). */
  truncateOnShrink?: boolean;
  /** In the compact set, the column may collapse to this width and is then shown as an icon. */
  compactWidth?: number;
  /** Sample texts of the cells, measured like the header. */
  values?: readonly string[];
  /** Text style of the samples (default small text). */
  valueClass?: string;
  /** Px added to each measured sample (an icon or a badge's own parts beside the text). */
  valueExtra?: number;
}

export interface ColumnProfile {
  /** Px taken before the columns (a checkbox column). */
  reserved?: number;
  desktop: readonly ColumnSpec[];
  compact: readonly ColumnSpec[];
}

/** Measured widths in px, keyed "desktop:<id>" and "compact:<id>". */
export type ColumnMeasurements = Readonly<Record<string, number>>;

export interface ColumnLayout {
  compact: boolean;
  widths: Record<string, number>;
  icons: Set<string>;
}

/** The style of samples shown as badges, so that they measure as wide as the badges. */
export const PILL_SAMPLE_CLASS = 'text-xs font-semibold border px-2.5 py-0.5';
export const HEADER_SAMPLE_CLASS = 'text-sm font-medium';
export const DEFAULT_SAMPLE_CLASS = 'text-sm';

export const measurementKey = (set: ColumnSetName, id: string): string => `${set}:${id}`;

const need = (column: ColumnSpec, set: ColumnSetName, measured: ColumnMeasurements): number =>
  Math.ceil(Math.max(column.minimum, measured[measurementKey(set, column.id)] ?? 0));

const sum = (values: Iterable<number>): number => {
  let total = 0;
  for (const value of values) total += value;
  return total;
};

export function computeColumnLayout(
  width: number,
  profile: ColumnProfile,
  measured: ColumnMeasurements,
): ColumnLayout {
  const available = Math.max(0, Math.floor(width - (profile.reserved ?? 0)));
  const compact = sum(profile.desktop.map((column) => need(column, 'desktop', measured))) > available;
  const set: ColumnSetName = compact ? 'compact' : 'desktop';
  const columns = profile[set];
  const widths: Record<string, number> = {};
  for (const column of columns) widths[column.id] = need(column, set, measured);
  const icons = new Set<string>();
  const total = () => sum(Object.values(widths));

  if (compact) {
    // First the columns that can become an icon give up their width, in order.
    for (const column of columns) {
      if (total() <= available) break;
      if (column.compactWidth !== undefined && column.compactWidth < widths[column.id]!) {
        widths[column.id] = column.compactWidth;
        icons.add(column.id);
      }
    }

    // Then the shrinkable columns share what is still missing, in proportion to what each can give.
    const shrinkable = columns.flatMap((column) => {
      if (column.shrinkMinimum === undefined) return [];
      const text = column.truncateOnShrink ? 0 : Math.ceil(measured[measurementKey(set, column.id)] ?? 0);
      const capacity = Math.max(0, widths[column.id]! - Math.max(column.shrinkMinimum, text));
      return capacity > 0 ? [{ id: column.id, capacity }] : [];
    });
    let remaining = sum(shrinkable.map((column) => column.capacity));
    let excess = Math.min(Math.max(0, total() - available), remaining);
    for (const { id, capacity } of shrinkable) {
      if (excess <= 0) break;
      const given = Math.min(capacity, Math.ceil((excess * capacity) / remaining));
      widths[id] = widths[id]! - given;
      excess -= given;
      remaining -= capacity;
    }
  }

  // Spare width goes to the flexible columns by weight; the last one takes what rounding left.
  let spare = Math.max(0, available - total());
  const flexible = columns.filter((column) => (column.flex ?? 0) > 0);
  let remainingFlex = sum(flexible.map((column) => column.flex!));
  flexible.forEach((column, index) => {
    const share = index === flexible.length - 1 ? spare : Math.floor((spare * column.flex!) / remainingFlex);
    widths[column.id] = widths[column.id]! + share;
    spare -= share;
    remainingFlex -= column.flex!;
  });

  return { compact, widths, icons };
}
