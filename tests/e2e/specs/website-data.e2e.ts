import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { paths, runWithoutDriver } from '../harness/app.ts';

// WebKit gives every view that WebDriver controls its own ephemeral automation session, so the
// persistent store is checked on runs of the application without the driver: the store's salt,
// made on the first run, must be the one the second run finds.
test('website data lives in persistent folders under the app data directory across restarts', async () => {
  const salt = join(paths.appData, 'webkit', 'data', 'storage', 'salt');
  await runWithoutDriver({ until: salt });
  const first = readFileSync(salt);
  await runWithoutDriver({ until: salt });
  assert.deepEqual(readFileSync(salt), first);
});
