import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';

import { useApp } from '../harness/app.ts';
import { resetBackend, until } from '../harness/backend.ts';
import { openPage } from '../harness/page.ts';
import { splashGone, textOf } from '../harness/screen.ts';
import { GUIDE, press, screenshot, signInWithAurora, WIZARD, wizardSays } from '../harness/wizard.ts';

// The new-analysis wizard's first steps: a horse chosen, the recording guide and its quiz that the
// first visit of the video step forces, and the old address that named the horse in its path.

describe('the new-analysis wizard before a video', () => {
  const app = useApp();
  let auroraId = '';
  after(async () => {
    await resetBackend().catch(() => {});
  });

  test('a horse chosen, the forced guide and quiz, then the video step', async () => {
    const page = app.current();
    ({ auroraId } = await signInWithAurora(page));

    await openPage(page, '/app/analyses/new');
    await wizardSays(page, /Select a horse to analyze/);
    const row = `${WIZARD} tr[data-horse-id="${auroraId}"]`;
    await until('Aurora in the table', async () => ((await textOf(page, row))?.includes('Aurora') ? true : undefined));
    await splashGone(page);
    await screenshot(page, 'new-analysis-choose-horse');
    await page.execute((s: string) => (document.querySelector(`${s} button[aria-label="Select"]`) as HTMLElement).click(), row);

    // The first visit of the video step brings the tips, which cannot be closed, then the quiz.
    const guide = await until('the forced guide', () => textOf(page, GUIDE).then((t) => t ?? undefined));
    assert.match(guide, /Tip 1 of 10/);
    assert.equal(await page.execute((s: string) => document.querySelector(`${s} [data-slot="dialog-close"]`) === null, GUIDE), true);
    for (let tip = 2; tip <= 10; tip += 1) {
      await press(page, 'Next', GUIDE);
      await until(`tip ${tip}`, async () => ((await textOf(page, GUIDE))?.includes(`Tip ${tip} of 10`) ? true : undefined));
    }
    await press(page, 'Quick quiz', GUIDE);
    await press(page, 'Start quiz', GUIDE);
    for (let question = 1; question <= 7; question += 1) {
      await until(`question ${question}`, async () =>
        (await textOf(page, GUIDE))?.includes(`Question ${question} of 7`) ? true : undefined,
      );
      await page.execute((s: string) => (document.querySelector(`${s} [data-slot="quiz-option"]`) as HTMLElement).click(), GUIDE);
      await press(page, question < 7 ? 'Next question' : 'Continue to video', GUIDE);
    }
    await until('the guide to close', async () => ((await textOf(page, GUIDE)) === null ? true : undefined));

    const step = await wizardSays(page, /Add a video of Aurora/);
    assert.match(step, /Record or upload a video/);
    assert.match(step, /Click to upload a video/);
    assert.match(step, /Video Tips/);
    await screenshot(page, 'new-analysis-add-video');
  });

  test('an old address with the horse in the path lands on the video step of that horse', async () => {
    const page = app.current();
    await openPage(page, `/app/analyses/new/${auroraId}`);
    await wizardSays(page, /Add a video of Aurora/);
    assert.equal(await page.execute(() => location.pathname + location.search), `/app/analyses/new?horse=${auroraId}`);
  });
});
