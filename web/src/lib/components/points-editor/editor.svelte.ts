// The state of the points editor and every correction it makes. Rows are changed in place in the
// working copy of the pose document; `revision` counts the changes so that the drawings follow,
// and `previewRevision` moves only at the end of an edit, so that the preview charts are not
// recomputed during a drag.

import { SvelteMap, SvelteSet } from 'svelte/reactivity';
import {
  interpolatePart,
  leftLeadShare,
  pointAt,
  setPoint,
  swapLegs,
  swapMarks,
  untangleLegs,
  type LegPair,
  type XY,
} from '$lib/pose/editing';
import { passRows, type PointsEditorData } from '$lib/services/analysis/points/points-editor';

export const UNDO_LIMIT = 200;
/** A jump is a move of more than this share of the picture's width between two frames. */
export const JUMP_SHARE = 0.06;

export type EditLabel =
  | 'move'
  | 'swap_hind'
  | 'swap_front'
  | 'swap_all'
  | 'untangle'
  | 'notVisible'
  | 'interpolate'
  | 'copyPrevious';

export type Notice = { kind: 'success' | 'error'; key: string; params?: Record<string, string | number> };

interface UndoEntry {
  label: EditLabel;
  rows: [row: number, values: number[]][];
}

const SWAP_PAIRS: Record<'swap_hind' | 'swap_front' | 'swap_all', LegPair[]> = {
  swap_hind: ['hind'],
  swap_front: ['front'],
  swap_all: ['hind', 'front'],
};

export class PointsEditorModel {
  readonly data: PointsEditorData;
  readonly passRowLists: number[][];
  row = $state(0);
  part = $state(0);
  rangeA = $state<number | null>(null);
  rangeB = $state<number | null>(null);
  readonly edited = new SvelteSet<number>();
  readonly checked = new SvelteSet<number>();
  /** Per row, the parts marked as not visible there. */
  readonly notVisible = new SvelteMap<number, ReadonlySet<string>>();
  lines = $state(true);
  charts = $state(true);
  revision = $state(0);
  previewRevision = $state(0);
  #undo: UndoEntry[] = [];
  undoDepth = $state(0);

  constructor(data: PointsEditorData) {
    this.data = data;
    this.passRowLists = data.passes.map((pass) => passRows(pass, data.sourceFrames));
    this.row = this.passRowLists[0]?.[0] ?? 0;
  }

  get rows(): number[][] {
    return this.data.overlay.points;
  }
  get bodyparts(): string[] {
    return this.data.overlay.bodyparts;
  }
  get rowCount(): number {
    return this.rows.length;
  }
  get partName(): string {
    return this.bodyparts[this.part] ?? '';
  }

  /** The index of the pass that holds the row, or −1. */
  passOf(row: number): number {
    return this.passRowLists.findIndex((rows) => rows.includes(row));
  }

  /** Rows A to B inclusive when both are set, whichever is larger; else the current row. */
  scope(): number[] {
    if (this.rangeA === null || this.rangeB === null) return [this.row];
    const [from, to] = this.rangeA <= this.rangeB ? [this.rangeA, this.rangeB] : [this.rangeB, this.rangeA];
    return Array.from({ length: to - from + 1 }, (_, i) => from + i);
  }

  point(row: number, part = this.part): XY | null {
    return pointAt(this.rows, row, part);
  }

  isHidden(row: number, name: string): boolean {
    return this.notVisible.get(row)?.has(name) ?? false;
  }

  // Every edit begins here: the rows it may change are copied for undo.
  #begin(label: EditLabel, rows: Iterable<number>): void {
    const copies = [...rows].map((row): [number, number[]] => [row, [...(this.rows[row] ?? [])]]);
    this.#undo.push({ label, rows: copies });
    if (this.#undo.length > UNDO_LIMIT) this.#undo.shift();
    this.undoDepth = this.#undo.length;
  }

  #withdraw(): void {
    this.#undo.pop();
    this.undoDepth = this.#undo.length;
  }

  #finish(rows: Iterable<number>, preview = true): void {
    for (const row of rows) this.edited.add(row);
    this.revision++;
    if (preview) this.previewRevision++;
  }

  #mark(row: number, name: string, hidden: boolean): void {
    const others = [...(this.notVisible.get(row) ?? [])].filter((other) => other !== name);
    const names = hidden ? [...others, name] : others;
    if (names.length > 0) this.notVisible.set(row, new SvelteSet(names));
    else this.notVisible.delete(row);
  }

  // The marks of swapped rows follow their points to the other side.
  #swapMarks(rows: readonly number[], pairs: readonly LegPair[]): void {
    for (const row of rows) {
      const marks = this.notVisible.get(row);
      if (marks) this.notVisible.set(row, swapMarks(marks, pairs));
    }
  }

  #swapRows(rows: readonly number[], pairs: readonly LegPair[]): void {
    swapLegs(this.rows, this.bodyparts, rows, pairs);
    this.#swapMarks(rows, pairs);
  }

  swap(label: 'swap_hind' | 'swap_front' | 'swap_all', rows = this.scope()): void {
    this.#begin(label, rows);
    this.#swapRows(rows, SWAP_PAIRS[label]);
    this.#finish(rows);
  }

  swapPass(pass: number, pair: LegPair): void {
    const rows = this.passRowLists[pass] ?? [];
    this.swap(pair === 'hind' ? 'swap_hind' : 'swap_front', rows);
  }

  markNotVisible(): void {
    const rows = this.scope();
    this.#begin('notVisible', rows);
    for (const row of rows) {
      setPoint(this.rows, row, this.part, null);
      this.#mark(row, this.partName, true);
    }
    this.#finish(rows);
  }

  /** Starts a drag of the part in the current row; `moveTo` then follows the pointer. */
  beginMove(part: number): void {
    this.part = part;
    this.#begin('move', [this.row]);
  }

  moveTo(point: XY): void {
    setPoint(this.rows, this.row, this.part, this.#clamp(point));
    this.#finish([this.row], false);
  }

  endMove(): void {
    this.previewRevision++;
  }

  /** Places the selected part where it is not visible; answers false when it is visible. */
  place(point: XY): boolean {
    if (this.point(this.row)) return false;
    this.#begin('move', [this.row]);
    setPoint(this.rows, this.row, this.part, this.#clamp(point));
    this.#mark(this.row, this.partName, false);
    this.#finish([this.row]);
    return true;
  }

  #clamp(point: XY): XY {
    const { width, height } = this.data.overlay;
    return {
      x: Math.min(width - 1, Math.max(0, Math.round(point.x))),
      y: Math.min(height - 1, Math.max(0, Math.round(point.y))),
    };
  }

  fromPrevious(): Notice | null {
    for (let row = this.row - 1; row >= 0; row--) {
      const point = this.point(row);
      if (!point) continue;
      this.#begin('copyPrevious', [this.row]);
      setPoint(this.rows, this.row, this.part, point);
      this.#mark(this.row, this.partName, false);
      this.#finish([this.row]);
      return null;
    }
    return { kind: 'error', key: 'pointsEditor.noEarlier' };
  }

  interpolate(): Notice | null {
    if (this.rangeA === null || this.rangeB === null) return { kind: 'error', key: 'pointsEditor.needRange' };
    const rows = this.scope();
    this.#begin('interpolate', rows);
    const changed = interpolatePart(this.rows, this.part, this.rangeA, this.rangeB);
    if (changed.length === 0) {
      this.#withdraw();
      return { kind: 'error', key: 'pointsEditor.needEnds' };
    }
    this.#finish(changed);
    return null;
  }

  /** Moves to the next row (or previous, backwards) where the selected part jumps; false when none. */
  nextJump(backwards = false): boolean {
    const limit = JUMP_SHARE * this.data.overlay.width;
    const step = backwards ? -1 : 1;
    for (let row = this.row + step; row >= 1 && row < this.rowCount; row += step) {
      const here = this.point(row);
      const before = this.point(row - 1);
      if (here && before && Math.hypot(here.x - before.x, here.y - before.y) > limit) {
        this.row = row;
        return true;
      }
    }
    return false;
  }

  untangle(passes: readonly number[], pairs: readonly LegPair[]): number {
    const all = passes.flatMap((pass) => this.passRowLists[pass] ?? []);
    this.#begin('untangle', all);
    const changed: number[] = [];
    for (const pass of passes) {
      const direction = this.data.passes[pass]?.direction ?? 'left_to_right';
      for (const pair of pairs) {
        const swapped = untangleLegs(
          this.rows,
          this.bodyparts,
          this.passRowLists[pass] ?? [],
          direction,
          pair,
        );
        this.#swapMarks(swapped, [pair]);
        changed.push(...swapped);
      }
    }
    const distinct = [...new SvelteSet(changed)];
    if (distinct.length === 0) this.#withdraw();
    else this.#finish(distinct);
    return distinct.length;
  }

  leadShare(pass: number, pair: LegPair): number | null {
    const direction = this.data.passes[pass]?.direction ?? 'left_to_right';
    return leftLeadShare(this.rows, this.bodyparts, this.passRowLists[pass] ?? [], direction, pair);
  }

  toggleChecked(): void {
    if (this.checked.has(this.row)) this.checked.delete(this.row);
    else this.checked.add(this.row);
  }

  /** Restores the rows of the last edit; the edited rows and the marks stay as they are. */
  undo(): EditLabel | null {
    const entry = this.#undo.pop();
    this.undoDepth = this.#undo.length;
    if (!entry) return null;
    for (const [row, values] of entry.rows) this.rows[row] = [...values];
    this.revision++;
    this.previewRevision++;
    return entry.label;
  }

  go(row: number): void {
    this.row = Math.min(this.rowCount - 1, Math.max(0, Math.round(row)));
  }

  /** The first row of the next (or previous) pass; from outside every pass, the first pass. */
  goPass(step: 1 | -1): void {
    const current = this.passOf(this.row);
    const target = current < 0 ? 0 : current + step;
    const first = this.passRowLists[target]?.[0];
    if (first !== undefined) this.row = first;
  }

  nextPart(step: 1 | -1): void {
    const count = this.bodyparts.length;
    if (count > 0) this.part = (this.part + step + count) % count;
  }

  setThisPass(): void {
    const rows = this.passRowLists[this.passOf(this.row)];
    if (!rows || rows.length === 0) return;
    this.rangeA = rows[0] ?? null;
    this.rangeB = rows[rows.length - 1] ?? null;
  }

  clearRange(): void {
    this.rangeA = null;
    this.rangeB = null;
  }
}
