import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeNative, nativeFailure } from '$lib/native/testing/fake-native';
import { clearMocks } from '$lib/native/mock';
import { loadPreferences, resetPreferences, savePreferences } from './preferences';

let files: Record<string, string>;
let error: ReturnType<typeof vi.spyOn>;
// When set, a write stores half of its text and then fails, as a full disk does.
let diskFull: boolean;

beforeEach(() => {
  files = {};
  diskFull = false;
  error = vi.spyOn(console, 'error').mockImplementation(() => {});
  fakeNative({
    commands: {
      'plugin:fs|exists': (args) => String(args.path) in files,
      'plugin:fs|read_text_file': async (args) => {
        const text = files[String(args.path)] ?? nativeFailure('No such file');
        // Reads take a moment, so that two saves would overlap if they were not queued.
        await new Promise((r) => setTimeout(r, 5));
        return text;
      },
      'plugin:fs|write_text_file': (args) => {
        expect(args.baseDir).toBe('AppData');
        const text = String(args.data);
        files[String(args.path)] = diskFull ? text.slice(0, text.length / 2) : text;
        return diskFull ? nativeFailure('No space left on device (os error 28)') : null;
      },
      'plugin:fs|rename': (args) => {
        expect([args.oldPathBaseDir, args.newPathBaseDir]).toEqual(['AppData', 'AppData']);
        files[String(args.newPath)] = files[String(args.oldPath)] ?? nativeFailure('No such file');
        delete files[String(args.oldPath)];
        return null;
      },
      'plugin:fs|remove': (args) => {
        delete files[String(args.path)];
        return null;
      },
    },
  });
});
afterEach(() => clearMocks());

describe('preferences', () => {
  it('overlays the file on the defaults, and a reset drops every other key', async () => {
    files['app-preferences.json'] = '{"currency":"CHF"}';
    await expect(loadPreferences()).resolves.toEqual({
      hasSeenGuide: false,
      hasSeenVideoGuide: false,
      currency: 'CHF',
    });

    await resetPreferences();
    expect(files['app-preferences.json']).toBe(
      '{\n  "hasSeenGuide": false,\n  "hasSeenVideoGuide": false\n}',
    );
  });

  it('answers the defaults for a missing, broken or non-object file', async () => {
    await expect(loadPreferences()).resolves.toEqual({ hasSeenGuide: false, hasSeenVideoGuide: false });
    for (const text of ['{broken', '[1,2]']) {
      files['app-preferences.json'] = text;
      await expect(loadPreferences()).resolves.toEqual({ hasSeenGuide: false, hasSeenVideoGuide: false });
    }
    expect(error).toHaveBeenCalledWith('Failed to read preferences:', expect.anything());
  });

  it('leaves the previous file whole, and no other file, when a write fails halfway', async () => {
    files['app-preferences.json'] = '{"currency":"CHF"}';
    diskFull = true;
    await savePreferences({ hasSeenGuide: true });
    await resetPreferences();
    expect(files).toEqual({ 'app-preferences.json': '{"currency":"CHF"}' });
    expect(error).toHaveBeenCalledWith('Failed to save preferences:', expect.anything());
    expect(error).toHaveBeenCalledWith('Failed to reset preferences:', expect.anything());
  });

  it('keeps both keys of two saves made at once', async () => {
    files['app-preferences.json'] = '{"extra":1}';
    await Promise.all([savePreferences({ hasSeenGuide: true }), savePreferences({ currency: 'NOK' })]);
    expect(JSON.parse(files['app-preferences.json'] ?? '')).toEqual({
      hasSeenGuide: true,
      hasSeenVideoGuide: false,
      extra: 1,
      currency: 'NOK',
    });
  });
});
