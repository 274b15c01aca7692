// The preferences file `app-preferences.json` in the application data directory. Reading and
// writing never fail for the caller: the defaults stand in for a file that cannot be read. A write
// replaces the whole file at once, so that a failed one leaves the previous preferences readable.

import { BaseDirectory, exists, readTextFile } from '$lib/native/fs';
import { writeTextAtomically } from '$lib/utils/atomic-write';

export const PREFERENCES_FILE = 'app-preferences.json';

export interface AppPreferences {
  hasSeenGuide: boolean;
  hasSeenVideoGuide: boolean;
  currency?: string;
  /** Keys that other parts of the interface add are kept as they are. */
  [key: string]: unknown;
}

const defaults = (): AppPreferences => ({ hasSeenGuide: false, hasSeenVideoGuide: false });
const location = { baseDir: BaseDirectory.AppData };

async function readFile(): Promise<AppPreferences> {
  if (!(await exists(PREFERENCES_FILE, location))) return defaults();
  const stored = JSON.parse(await readTextFile(PREFERENCES_FILE, location)) as unknown;
  if (typeof stored !== 'object' || stored === null || Array.isArray(stored)) {
    throw new Error('The preferences file does not hold an object');
  }
  return { ...defaults(), ...(stored as Record<string, unknown>) };
}

const writeFile = (preferences: AppPreferences): Promise<void> =>
  writeTextAtomically(PREFERENCES_FILE, JSON.stringify(preferences, null, 2), location);

export async function loadPreferences(): Promise<AppPreferences> {
  try {
    return await readFile();
  } catch (error) {
    console.error('Failed to read preferences:', error);
    return defaults();
  }
}

// Each save reads the file, overlays its keys and writes it back; two saves at once would each
// write over the other's key, so they run one after another.
let saving: Promise<void> = Promise.resolve();

export function savePreferences(changes: Partial<AppPreferences>): Promise<void> {
  saving = saving.then(async () => {
    try {
      await writeFile({ ...(await loadPreferences()), ...changes });
    } catch (error) {
      console.error('Failed to save preferences:', error);
    }
  });
  return saving;
}

/** Writes the defaults alone; keys added by others are dropped. */
export function resetPreferences(): Promise<void> {
  saving = saving.then(async () => {
    try {
      await writeFile(defaults());
    } catch (error) {
      console.error('Failed to reset preferences:', error);
    }
  });
  return saving;
}
