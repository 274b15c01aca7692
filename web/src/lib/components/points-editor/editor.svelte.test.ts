import { describe, expect, it } from 'vitest';
import type { PointsEditorData } from '$lib/services/analysis/points/points-editor';
import { PointsEditorModel, UNDO_LIMIT } from './editor.svelte';

const PARTS = ['head', 'lefthock', 'righthock'];

function editor(rowCount = 12): PointsEditorModel {
  const points = Array.from({ length: rowCount }, (_, row) => [10 + row, 10, 30, 40, 50, 40]);
  const data: PointsEditorData = {
    analysisId: 'a1',
    horseName: 'Aurora',
    resultVersion: 0,
    overlay: { version: 1, width: 320, height: 180, bodyparts: PARTS, colors: [], points },
    passes: [{ startFrame: 2, endFrame: 7, direction: 'left_to_right' }],
    sourceFrames: Array.from({ length: rowCount }, (_, row) => row),
    framesDir: '/frames',
    frameCount: rowCount,
  };
  return new PointsEditorModel(data);
}

describe('points editor model', () => {
  it('opens on the first row of the first pass and swaps every row of a range given backwards', () => {
    const model = editor();
    expect(model.row).toBe(2);
    model.rangeA = 6;
    model.rangeB = 4;
    model.swap('swap_hind');
    expect(model.rows.map((row) => row[2])).toEqual([30, 30, 30, 30, 50, 50, 50, 30, 30, 30, 30, 30]);
    expect([...model.edited].sort()).toEqual([4, 5, 6]);
  });

  it('keeps the last 200 edits for undo', () => {
    const model = editor();
    for (let i = 0; i < UNDO_LIMIT + 1; i++) {
      model.beginMove(0);
      model.moveTo({ x: i, y: 5 });
    }
    let undone = 0;
    while (model.undo()) undone++;
    expect(undone).toBe(UNDO_LIMIT);
    // The oldest edit was dropped, so the row keeps the first move.
    expect(model.point(2, 0)).toEqual({ x: 0, y: 5 });
  });

  it('refuses to interpolate without a range or between adjacent rows, leaving nothing to undo', () => {
    const model = editor();
    expect(model.interpolate()?.key).toBe('pointsEditor.needRange');
    model.rangeA = 3;
    model.rangeB = 4;
    expect(model.interpolate()?.key).toBe('pointsEditor.needEnds');
    expect(model.undoDepth).toBe(0);
  });

  it('moves a not-visible mark with its point, and undo leaves the marks as they are', () => {
    const model = editor();
    const marks = () => [...(model.notVisible.get(2) ?? [])];
    model.part = 1;
    model.markNotVisible();
    expect(marks()).toEqual(['lefthock']);
    model.swap('swap_hind');
    expect(marks()).toEqual(['righthock']);
    expect(model.point(2, 2)).toBeNull();
    model.undo();
    model.undo();
    expect(model.point(2, 1)).toEqual({ x: 30, y: 40 });
    expect(marks()).toEqual(['righthock']);
  });

  it('places a hidden point where pressed, copies from an earlier row and finds jumps', () => {
    const model = editor();
    model.part = 1;
    model.markNotVisible();
    expect(model.place({ x: 400.4, y: 12.6 })).toBe(true);
    expect(model.point(2, 1)).toEqual({ x: 319, y: 13 });
    expect(model.notVisible.has(2)).toBe(false);
    expect(model.place({ x: 1, y: 1 })).toBe(false);
    model.go(0);
    expect(model.fromPrevious()?.key).toBe('pointsEditor.noEarlier');
    model.go(1);
    expect(model.nextJump()).toBe(true);
    expect(model.row).toBe(2);
    expect(model.nextJump()).toBe(true);
    expect(model.row).toBe(3);
    expect(model.nextJump()).toBe(false);
  });

  it('reports no untangled frames for a pass of fewer than 10 rows', () => {
    const model = editor();
    expect(model.untangle([0], ['hind', 'front'])).toBe(0);
    expect(model.undoDepth).toBe(0);
  });
});
