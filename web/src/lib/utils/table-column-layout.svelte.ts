// The reactive layout of one data table: the container's width and the measured texts go in, the
// chosen column set, the column widths and the columns shown as icons come out.

import type { ActionReturn } from 'svelte/action';
import { measureColumns } from '$lib/actions/measure-columns';
import {
  computeColumnLayout,
  type ColumnLayout,
  type ColumnMeasurements,
  type ColumnProfile,
} from './column-layout';

export class TableColumnLayout {
  #width = $state<number | null>(null);
  #profile = $state.raw<ColumnProfile | null>(null);
  #measured = $state.raw<ColumnMeasurements>({});

  readonly #layout = $derived(
    this.#width === null || this.#profile === null
      ? null
      : computeColumnLayout(this.#width, this.#profile, this.#measured),
  );

  /** The container's inner width; null before the first measurement. */
  get width(): number | null {
    return this.#width;
  }

  get profile(): ColumnProfile | null {
    return this.#profile;
  }

  get measured(): ColumnMeasurements {
    return this.#measured;
  }

  get layout(): ColumnLayout | null {
    return this.#layout;
  }

  /** Whether the compact set is in use; true until something was measured. */
  get current(): boolean {
    return this.#layout?.compact ?? true;
  }

  /** Whether the column is shown as an icon; true until something was measured. */
  icon = (id: string): boolean => this.#layout?.icons.has(id) ?? true;

  columnWidth = (id: string): number => this.#layout?.widths[id] ?? 0;

  columnStyle = (id: string): string | undefined => {
    const width = this.#layout?.widths[id];
    return width === undefined ? undefined : `width: ${width}px`;
  };

  /** Whether a horse column is wide enough to show the name beside the picture. */
  inlineHorse = (id = 'horse'): boolean => this.columnWidth(id) >= 160;

  /** The element action on the table's container. */
  measure = (node: HTMLElement, profile: ColumnProfile): ActionReturn<ColumnProfile> => {
    this.#profile = profile;
    const onMeasure = ({ width, measured }: { width: number; measured?: ColumnMeasurements }) => {
      if (measured) this.#measured = measured;
      this.#width = width;
    };
    const action = measureColumns(node, { profile, onMeasure });
    return {
      update: (next) => {
        this.#profile = next;
        action.update?.({ profile: next, onMeasure });
      },
      destroy: () => action.destroy?.(),
    };
  };
}
