// Measures how wide the header labels and the widest sample values of a table's columns render, in
// the current language and font, inside an invisible box appended to the table's container.

import type { ActionReturn } from 'svelte/action';
import {
  DEFAULT_SAMPLE_CLASS,
  HEADER_SAMPLE_CLASS,
  measurementKey,
  type ColumnMeasurements,
  type ColumnProfile,
  type ColumnSetName,
} from '$lib/utils/column-layout';

export interface ColumnMeasure {
  /** The container's inner width in px. */
  width: number;
  /** Present when the texts were measured anew. */
  measured?: ColumnMeasurements;
}

export interface MeasureColumnsParams {
  profile: ColumnProfile;
  onMeasure: (measure: ColumnMeasure) => void;
}

interface Line {
  key: string;
  element: HTMLElement;
  extra: number;
}

const SETS: readonly ColumnSetName[] = ['desktop', 'compact'];

function buildLines(box: HTMLElement, profile: ColumnProfile): Line[] {
  box.replaceChildren();
  const lines: Line[] = [];
  const add = (key: string, text: string, className: string, extra: number) => {
    const element = document.createElement('span');
    element.className = className;
    element.style.width = 'max-content';
    element.textContent = text;
    box.append(element);
    lines.push({ key, element, extra });
  };
  for (const set of SETS) {
    for (const column of profile[set]) {
      const key = measurementKey(set, column.id);
      add(key, column.label, HEADER_SAMPLE_CLASS, 16 + (column.sortable ? 20 : 0));
      for (const value of column.values ?? []) {
        add(key, value, column.valueClass ?? DEFAULT_SAMPLE_CLASS, 16 + (column.valueExtra ?? 0));
      }
    }
  }
  return lines;
}

function innerWidth(node: HTMLElement): number {
  const style = getComputedStyle(node);
  const padding = (parseFloat(style.paddingLeft) || 0) + (parseFloat(style.paddingRight) || 0);
  return Math.max(0, node.clientWidth - padding);
}

export function measureColumns(
  node: HTMLElement,
  params: MeasureColumnsParams,
): ActionReturn<MeasureColumnsParams> {
  let { onMeasure } = params;
  const box = document.createElement('div');
  box.setAttribute('aria-hidden', 'true');
  box.dataset.slot = 'column-measure';
  Object.assign(box.style, {
    position: 'fixed',
    left: '0',
    top: '0',
    height: '0',
    overflow: 'visible',
    visibility: 'hidden',
    pointerEvents: 'none',
    display: 'flex',
    flexDirection: 'column',
    alignItems: 'flex-start',
    whiteSpace: 'nowrap',
  });
  node.append(box);
  let lines = buildLines(box, params.profile);
  let textsChanged = true;
  let frame: number | null = null;

  const run = () => {
    frame = null;
    const result: ColumnMeasure = { width: innerWidth(node) };
    if (textsChanged) {
      textsChanged = false;
      const measured: Record<string, number> = {};
      for (const { key, element, extra } of lines) {
        const width = Math.ceil(element.getBoundingClientRect().width) + extra;
        measured[key] = Math.max(measured[key] ?? 0, width);
      }
      result.measured = measured;
    }
    onMeasure(result);
  };
  const schedule = () => {
    frame ??= requestAnimationFrame(run);
  };
  const remeasure = () => {
    textsChanged = true;
    schedule();
  };

  // The box changes size when its texts render differently (a font arrived, the language changed);
  // the container when the table's space changed, which needs no new measuring of the texts.
  const resizes =
    typeof ResizeObserver === 'undefined'
      ? null
      : new ResizeObserver((entries) => {
          if (entries.some((entry) => entry.target === box)) textsChanged = true;
          schedule();
        });
  resizes?.observe(node);
  resizes?.observe(box);
  const fonts = typeof document !== 'undefined' ? document.fonts : undefined;
  fonts?.addEventListener('loadingdone', remeasure);
  schedule();

  return {
    update(next) {
      onMeasure = next.onMeasure;
      lines = buildLines(box, next.profile);
      remeasure();
    },
    destroy() {
      resizes?.disconnect();
      fonts?.removeEventListener('loadingdone', remeasure);
      if (frame !== null) cancelAnimationFrame(frame);
      box.remove();
    },
  };
}
