import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';

import { useApp } from '../harness/app.ts';
import { backendSettings, failNext, resetBackend, until } from '../harness/backend.ts';
import { openPage } from '../harness/page.ts';
import { splashGone, textOf } from '../harness/screen.ts';
import { keptVideo, screenshot, signInWithAurora, wizardSays } from '../harness/wizard.ts';

// The bottom banners during a normal online upload: a video that the new-analysis wizard is
// sending is shown as being sent, never as a change left waiting on the device with "Send now".

describe('the banners while a new analysis sends its video', () => {
  const app = useApp();
  after(async () => {
    await backendSettings({ chunkSizeBytes: 1024 * 1024 }).catch(() => {});
    await resetBackend().catch(() => {});
  });

  test('the video being sent shows the sending banner, not the waiting one', async () => {
    const page = app.current();
    const { userId, auroraId } = await signInWithAurora(page);
    await backendSettings({ chunkSizeBytes: 64 * 1024 });
    // The upload's completion waits, so that the sending lasts long enough to be read.
    await failNext({ method: 'POST', path: '/api/analyses/upload-sessions/*/complete', delayMs: 6000 });
    const kept = await keptVideo(page, 'kv_e2e_banner', userId, auroraId);
    await openPage(page, `/app/analyses/new?kept=${kept.id}`);
    await wizardSays(page, /Sending the video… \d+%/);
    const banners = await until('the sending banner', async () => {
      const text = await textOf(page, '[data-slot="offline-banner"]');
      return text?.includes('Sending your videos…') ? text : undefined;
    });
    assert.doesNotMatch(banners, /not online yet|Send now/);
    await splashGone(page);
    await screenshot(page, 'upload-banner-sending');
    // Once through, no banner is left.
    await until('the banners to go', async () => ((await textOf(page, '[data-slot="offline-banner"]'))?.trim() ? undefined : true), 120_000);
  });
});
