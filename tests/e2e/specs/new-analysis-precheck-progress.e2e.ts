import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { useApp } from "../harness/app.ts";
import { resetBackend } from "../harness/backend.ts";
import { chooseFileInOpenDialog } from "../harness/file-dialog.ts";
import { splashGone } from "../harness/screen.ts";
import {
  CLIP_720P,
  openWithGuideDone,
  press,
  screenshot,
  signInWithAurora,
  WIZARD,
  wizardSays,
} from "../harness/wizard.ts";

// The pre-check of a picked 720p video in the new-analysis wizard: its bar keeps moving while the
// sampled frames and the motion probes are worked through, instead of standing at one value.

describe("the pre-check of a picked video", () => {
  const app = useApp();
  let userId = "";
  let auroraId = "";
  before(async () => {
    ({ userId, auroraId } = await signInWithAurora(app.current()));
  });
  after(async () => {
    await resetBackend().catch(() => {});
  });

  test("the preparation bar rises through the pre-check to its end", async () => {
    const page = app.current();
    await openWithGuideDone(
      page,
      `/app/analyses/new?horse=${auroraId}`,
      userId,
    );
    await wizardSays(page, /Click to upload a video/);
    await splashGone(page);
    // Every value the bar shows, in order: a value may last less than a poll, so a watcher of
    // every change of the page keeps them.
    await page.execute(() => {
      const w = window as any;
      w.__e2eBarValues = [];
      const read = () => {
        const text =
          (
            document.querySelector(
              '[data-slot="video-editor"]',
            ) as HTMLElement | null
          )?.innerText ?? "";
        const shown = /Preparing your video…\s*(\d+)%/.exec(text);
        const values: number[] = w.__e2eBarValues;
        // The page's own times: the dialog's answer takes the wizard off the video step, and the
        // pre-check ends with the selected part. The test's clock also counts typing into the dialog.
        if (
          w.__e2ePickedAt === undefined &&
          !document.querySelector('[data-slot="video-step"]')
        )
          w.__e2ePickedAt = performance.now();
        if (w.__e2eSelectedAt === undefined && /Selected part:/.test(text)) {
          w.__e2eSelectedAt = performance.now();
        }
        if (shown && values[values.length - 1] !== Number(shown[1]))
          values.push(Number(shown[1]));
      };
      new MutationObserver(read).observe(document.body, {
        subtree: true,
        childList: true,
        characterData: true,
      });
    });
    const started = Date.now();
    await chooseFileInOpenDialog(CLIP_720P, () =>
      press(page, "Click to upload a video", WIZARD),
    );
    await wizardSays(page, /Preparing your video…\s*([1-9]\d?)%/);
    await screenshot(page, "new-analysis-precheck-running");
    const prepared = await wizardSays(
      page,
      /Selected part: \d+:\d\d\.\d – \d+:\d\d\.\d/,
      180_000,
    );
    const pickToSelected = (await page.execute(() => {
      const w = window as any;
      return Math.round(w.__e2eSelectedAt - w.__e2ePickedAt);
    })) as number;
    console.log(
      `the pre-check of two-pass-720p.mp4 showed its selected part ${pickToSelected} ms after the pick (${Date.now() - started} ms from the click that opened the dialog)`,
    );
    assert.match(prepared, /Pre-analysis of the video/);
    await screenshot(page, "new-analysis-precheck-done");

    const values = (await page.execute(
      () => (window as any).__e2eBarValues,
    )) as number[];
    const rises = values.filter(
      (value, i) => i > 0 && value > values[i - 1],
    ).length;
    // The bar once stood at 60 % until the motion probes ended: values past it show them counted.
    const pastSixty = new Set(
      values.filter((value) => value > 60 && value < 95),
    );
    assert.ok(
      rises >= 8,
      `the bar rose only ${rises} times: ${values.join(", ")}`,
    );
    assert.ok(
      pastSixty.size >= 3,
      `the bar showed few values between 60 % and 95 %: ${values.join(", ")}`,
    );
    // The bar eases toward its target one animation frame at a time and the result replaces it:
    // on a busy machine the frames come slowly, so the last values shown vary by a few per cent.
    assert.ok(
      Math.max(...values) >= 85,
      `the bar stopped at ${Math.max(...values)} %: ${values.join(", ")}`,
    );
  });
});
