import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeNative, nativeFailure } from '$lib/native/testing/fake-native';
import { clearMocks } from '$lib/native/core';
import { loadPreferences, resetPreferences, savePreferences } from './preferences';

let files: Record<string, string>;
let error: ReturnType<typeof vi.spyOn>;

beforeEach(() => {
  files = {};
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
        files[String(args.path)] = String(args.data);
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
