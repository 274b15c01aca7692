import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FAKE_BASE_DIRS, fakeDevice, type FakeDevice } from '$lib/native/testing';
import { removeAnalysisFolder } from './local-folder';

const DATA = FAKE_BASE_DIRS.AppData;
let device: FakeDevice;
let warn: ReturnType<typeof vi.spyOn>;

beforeEach(() => {
  warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
  device = fakeDevice({
    files: {
      [`${DATA}/h1/a1/pose.json`]: '{}',
      [`${DATA}/h1/a2/pose.json`]: '{}',
      [`${DATA}/keep.txt`]: 'x',
    },
  });
});
afterEach(() => {
  device.dispose();
  vi.restoreAllMocks();
});

describe('removing an analysis folder', () => {
  it('removes the one folder with its contents', async () => {
    await removeAnalysisFolder('h1', 'a1');
    expect(device.files.has(`${DATA}/h1/a1/pose.json`)).toBe(false);
    expect(device.files.has(`${DATA}/h1/a2/pose.json`)).toBe(true);
  });

  it.each([
    ['..', 'a1'],
    ['h1', '../..'],
    ['h1/a1', 'x'],
    ['', 'a1'],
  ])('skips the ids %j and %j without touching a file', async (horseId, analysisId) => {
    await removeAnalysisFolder(horseId, analysisId);
    expect(device.called('plugin:fs|remove')).toEqual([]);
    expect(warn).toHaveBeenCalled();
  });

  it('only logs a missing folder', async () => {
    await expect(removeAnalysisFolder('h9', 'a9')).resolves.toBeUndefined();
    expect(warn).toHaveBeenCalledWith('Failed to remove the analysis folder:', expect.anything());
  });
});
