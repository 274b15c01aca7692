import assert from 'node:assert/strict';
import { mkdirSync, existsSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { invoke, paths, useApp } from '../harness/app.ts';

// Own commands that only the phone editions answer: the capability refuses them before they run,
// whatever their arguments.
const platformOnly = [
  'system_share_text',
  'system_share_file',
  'set_keep_screen_on',
  'set_video_fullscreen',
  'request_app_review',
  'get_fcm_token',
  'are_notifications_enabled',
  'request_notification_permission',
  'open_notification_settings',
  'set_notification_badge_count',
  'lock_landscape',
  'unlock_orientation',
  'plugin:orientation|lock_landscape',
  'plugin:orientation|unlock_orientation',
  'sign_in_with_apple',
  'start_ios_camera_recording',
];

describe('native spine', () => {
  const app = useApp();

  test('granted own commands reach their handlers', async () => {
    assert.deepEqual(await invoke(app.current(), 'take_pending_native_crash'), { ok: true, value: null });
    assert.deepEqual(await invoke(app.current(), 'stop_auth_refresh_scheduler'), { ok: true, value: null });
    assert.deepEqual(await invoke(app.current(), 'stop_auth_refresh_scheduler'), { ok: true, value: null });
  });

  test('each platform-only command is refused by the capability check', async () => {
    const args = { text: 't', path: '/tmp/x', enabled: true, count: 1 };
    for (const cmd of platformOnly) {
      assert.deepEqual(await invoke(app.current(), cmd, args), { ok: false, rejection: `Command ${cmd} not allowed by ACL` }, cmd);
    }
  });

  test('commands that run programs or change windows are not granted', async () => {
    for (const cmd of ['plugin:shell|execute', 'plugin:shell|spawn', 'plugin:window|close', 'plugin:log|log', 'plugin:fs|watch']) {
      assert.deepEqual(await invoke(app.current(), cmd, {}), { ok: false, rejection: `Command ${cmd} not allowed by ACL` }, cmd);
    }
  });

  // The page's error reporter collects the record at start (its report is checked with the web
  // foundation); here only that it is handed out once and its file goes.
  test('a crash record left by an earlier run is handed out once', async () => {
    mkdirSync(paths.appData, { recursive: true });
    const file = join(paths.appData, 'pending-native-crash.json');
    const record = { kind: 'native_panic', location: 'native/app/setup.cpp:42', timestampMs: 1700000000000 };
    writeFileSync(file, JSON.stringify(record));
    const restarted = await app.restart();
    await restarted.waitUntil(async () => !existsSync(file), { timeout: 20000, timeoutMsg: 'the record was not taken' });
    assert.deepEqual(await invoke(restarted, 'take_pending_native_crash'), { ok: true, value: null });
  });

  // Replies made on worker threads, many still on their way when their page goes: each page load
  // drops hundreds of calls in flight, and the application answers the next page's calls.
  test('calls still running when their page reloads leave the application answering', async () => {
    const page = app.current();
    for (let round = 0; round < 8; round++) {
      await page.execute((delayMs: number) => {
        const ipc = (window as any).__PELMORA_IPC__;
        for (let call = 0; call < 300; call++) {
          ipc.invoke('offline_db_transaction', { dbPath: 'sqlite:offline.db', statements: [{ query: 'SELECT 1' }] }).catch(() => {});
        }
        (window as any).__e2eOldPage = true;
        setTimeout(() => location.reload(), delayMs);
      }, round % 4);
      const loaded = () => !(window as any).__e2eOldPage && typeof (window as any).__PELMORA_IPC__ === 'object';
      await page.waitUntil(async () => page.execute(loaded).catch(() => false), {
        timeout: 30000,
        timeoutMsg: 'the page did not load again',
      });
    }
    assert.deepEqual(await invoke(page, 'take_pending_native_crash'), { ok: true, value: null });
  });
});
