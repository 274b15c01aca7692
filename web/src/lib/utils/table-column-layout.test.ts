import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ColumnProfile, ColumnSpec } from './column-layout';
import { TableColumnLayout } from './table-column-layout.svelte';

// Texts render 8 px per character here; the container is as wide as `containerWidth`.
let containerWidth: number;

const col = (id: string, label: string, extra: Partial<ColumnSpec> = {}): ColumnSpec => ({
  id,
  label,
  minimum: 40,
  sortable: false,
  ...extra,
});

function profile(labels: { name: string; breed: string }): ColumnProfile {
  return {
    desktop: [
      col('name', labels.name, { sortable: true }),
      col('breed', labels.breed, { values: ['Haflinger'] }),
    ],
    compact: [col('name', labels.name, { compactWidth: 24 })],
  };
}

const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => resolve(null)));

let node: HTMLElement;

beforeEach(() => {
  containerWidth = 500;
  vi.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockImplementation(function (this: HTMLElement) {
    return { width: (this.textContent ?? '').length * 8 } as DOMRect;
  });
  node = document.createElement('div');
  Object.defineProperty(node, 'clientWidth', { get: () => containerWidth });
  document.body.append(node);
});
afterEach(() => node.remove());

describe('table column layout', () => {
  it('uses the compact set with every collapsible column as an icon before anything is measured', () => {
    const layout = new TableColumnLayout();
    expect(layout.current).toBe(true);
    expect(layout.icon('name')).toBe(true);
    expect(layout.columnWidth('name')).toBe(0);
    expect(layout.columnStyle('name')).toBeUndefined();
  });

  it('measures the labels and samples in an invisible box and lays the columns out', async () => {
    const layout = new TableColumnLayout();
    const action = layout.measure(node, profile({ name: 'Name', breed: 'Breed' }));
    const box = node.querySelector<HTMLElement>('[data-slot="column-measure"]');
    expect(box?.style.visibility).toBe('hidden');
    expect(box?.textContent).toBe('NameBreedHaflingerName');
    await nextFrame();

    // Name: 32 + 16, plus 20 for the sort arrow where it sorts; breed: the sample, 72 + 16, beats
    // its label.
    expect(layout.measured).toEqual({ 'desktop:name': 68, 'desktop:breed': 88, 'compact:name': 48 });
    expect(layout.width).toBe(500);
    expect(layout.current).toBe(false);
    expect(layout.columnStyle('breed')).toBe('width: 88px');
    expect(layout.icon('name')).toBe(false);

    action.destroy?.();
    expect(node.querySelector('[data-slot="column-measure"]')).toBeNull();
  });

  it('measures again when the language changes, which may change the set', async () => {
    containerWidth = 160;
    const layout = new TableColumnLayout();
    const action = layout.measure(node, profile({ name: 'Name', breed: 'Breed' }));
    await nextFrame();
    expect(layout.current).toBe(false);

    action.update?.(profile({ name: 'Name', breed: 'Rasse des Pferdes' }));
    await nextFrame();
    expect(layout.measured['desktop:breed']).toBe(17 * 8 + 16);
    expect(layout.current).toBe(true);
    expect(layout.icon('name')).toBe(false);
    action.destroy?.();
  });

  it('tells whether a horse column is wide enough to show the name beside the picture', async () => {
    containerWidth = 800;
    const layout = new TableColumnLayout();
    const action = layout.measure(node, {
      desktop: [col('horse', 'Horse', { minimum: 159 }), col('other', 'Other', { minimum: 600 })],
      compact: [],
    });
    await nextFrame();
    expect(layout.inlineHorse()).toBe(false);
    containerWidth = 801;
    action.update?.(layout.profile!);
    await nextFrame();
    expect(layout.columnWidth('horse')).toBe(159);
    expect(layout.inlineHorse('other')).toBe(true);
    action.destroy?.();
  });
});
