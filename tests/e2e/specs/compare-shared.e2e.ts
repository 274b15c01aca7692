import assert from "node:assert/strict";
import { after, describe, test } from "node:test";

import { type App, screenshot, useApp } from "../harness/app.ts";
import {
  backend,
  demoSignIn,
  lastSeen,
  requestsSince,
  resetBackend,
  signInNatively,
  until,
} from "../harness/backend.ts";
import { clickOn } from "../harness/input.ts";
import { openPage } from "../harness/page.ts";
import { pathOf, splashGone, textOf } from "../harness/screen.ts";

// The comparison of Aurora's analyses, opened from the analyses page's compare mode, and the
// shared-analysis page: a link opened signed out, and a share received by the signed-in rider.

const ROWS = '[data-slot="analyses-table"] tbody tr[data-analysis-id]';
const LIGHT = { "mode-watcher-mode": "light" };
const SHARE_BUTTON = '[data-slot="shared-analyses-list"] button[data-share-id]';

const textUntil = (
  app: App,
  selector: string,
  check: (text: string) => boolean,
) =>
  until(`${selector} to read right`, async () => {
    const text = await textOf(app, selector);
    return text && check(text) ? text : undefined;
  });

// Aurora's completed analyses at trot, newest first, as the demo rider's list holds them.
async function auroraAnalyses(token: string): Promise<string[]> {
  const page = await backend("/api/analyses?pageSize=20", { token });
  return (
    page.items as {
      analysisId: string;
      horseName: string;
      status: string;
      gait: string;
    }[]
  )
    .filter(
      (a) =>
        a.horseName === "Aurora" &&
        a.status === "completed" &&
        a.gait === "trot",
    )
    .map((a) => a.analysisId);
}

describe("comparison and shared analysis", () => {
  const app = useApp();
  after(async () => {
    await resetBackend().catch(() => {});
  });

  test("signed out, a link token shows the analysis, leaves the address and is sent without a bearer", async () => {
    await resetBackend();
    const session = await demoSignIn();
    const [newest] = await auroraAnalyses(session.token);
    assert.ok(newest, "Aurora has a completed analysis");
    const link = await backend(`/api/analyses/${newest}/shares`, {
      method: "POST",
      token: session.token,
    });
    const token = new URL(link.url).hash.replace(/^#token=/, "");
    assert.match(token, /^[0-9a-f]{64}$/);

    let seen = await lastSeen("/api/shared-analyses");
    await openPage(app.current(), `/shared-analysis#token=${token}`, LIGHT);
    const shown = await textUntil(
      app.current(),
      '[data-testid="shared-analysis"]',
      (t) => t.includes("Aurora"),
    );
    assert.match(shown, /Aurora/);
    assert.equal(await pathOf(app.current()), "/shared-analysis");
    const href = (await app.current().execute(() => location.href)) as string;
    assert.ok(!href.includes("token"), href);
    await textUntil(
      app.current(),
      '[data-slot="shared-analysis-page"] footer',
      (t) => t.includes("Sign in to keep it in your analyses."),
    );
    const requests = await requestsSince("/api/shared-analyses", seen);
    assert.equal(requests.length, 1);
    assert.equal(requests[0].headers["x-analysis-share-token"], token);
    assert.equal(requests[0].headers.authorization, undefined);
    await splashGone(app.current());
    await screenshot(app.current(), "shared-analysis-by-link");

    // A token one character short asks nothing.
    seen = await lastSeen("/api/shared-analyses");
    await openPage(
      app.current(),
      `/shared-analysis?token=${token.slice(1)}`,
      LIGHT,
    );
    await textUntil(app.current(), '[data-testid="shared-state"]', (t) =>
      t.includes("This link is unavailable, revoked or expired."),
    );
    await splashGone(app.current());
    await screenshot(app.current(), "shared-analysis-unavailable");
    assert.deepEqual(await requestsSince("/api/shared-analyses", seen), []);
  });

  test("compare mode opens Aurora's comparison, and a received share opens read-only", async () => {
    await resetBackend();
    await openPage(app.current(), "/", LIGHT);
    await signInNatively(app.current());
    await app.current().setWindowSize(1280, 1000);
    await openPage(app.current(), "/app/analyses");
    await until("the rows", async () =>
      ((await app
        .current()
        .execute(
          (s: string) => document.querySelectorAll(s).length,
          ROWS,
        )) as number) === 5
        ? true
        : undefined,
    );

    // Choosing an analysis of Aurora at trot fades every row that cannot join it.
    const session = await demoSignIn();
    const aurora = await auroraAnalyses(session.token);
    await clickOn(app.current(), '[data-testid="compare-mode"]');
    await clickOn(
      app.current(),
      `tr[data-analysis-id="${aurora[0]}"] td:nth-child(2)`,
    );
    const faded = await until("the other rows to fade", async () => {
      const ids = (await app
        .current()
        .execute(
          (s: string) =>
            [...document.querySelectorAll(`${s}[aria-disabled="true"]`)].map(
              (r) => r.getAttribute("data-analysis-id"),
            ),
          ROWS,
        )) as string[];
      return ids.length > 0 ? ids : undefined;
    });
    assert.ok(
      !faded.includes(aurora[1]!),
      "the other Aurora trot analysis stays selectable",
    );
    await clickOn(
      app.current(),
      `tr[data-analysis-id="${aurora[1]}"] td:nth-child(2)`,
    );
    await screenshot(app.current(), "compare-mode-selected");
    await clickOn(app.current(), '[data-testid="compare-selected"]');

    await textUntil(app.current(), "h1", (t) => t === "Compare: Aurora");
    assert.match(
      await pathOf(app.current()),
      /^\/app\/horses\/[^/]+\/compare$/,
    );
    const changed = await textUntil(
      app.current(),
      '[data-testid="what-changed-card"]',
      (t) => t.includes("What changed"),
    );
    assert.match(changed, /Compared with the analysis of/);
    await textUntil(app.current(), '[data-testid="measurements-table"]', (t) =>
      t.includes("Change"),
    );
    await screenshot(app.current(), "compare-two");

    // Three analyses add the over-time strip; pressing the first date compares the two oldest.
    const horseId = (await pathOf(app.current())).split("/")[3]!;
    await openPage(
      app.current(),
      `/app/horses/${horseId}/compare?ids=${aurora.join(",")}`,
    );
    await textUntil(app.current(), '[data-testid="over-time-card"]', (t) =>
      t.includes("Over time"),
    );
    await clickOn(
      app.current(),
      '[data-testid="over-time-card"] [data-entry="0"]',
    );
    await textUntil(app.current(), '[data-testid="what-changed-card"]', (t) =>
      t.includes("What changed"),
    );
    await screenshot(app.current(), "compare-over-time");

    // The share that Lena sent opens read-only, with the way to remove it from the list.
    await openPage(app.current(), "/app/analyses");
    await until("the shared list", async () =>
      (await app
        .current()
        .execute(
          (s: string) => document.querySelector(s) !== null,
          SHARE_BUTTON,
        ))
        ? true
        : undefined,
    );
    await clickOn(app.current(), SHARE_BUTTON);
    await textUntil(app.current(), '[data-testid="shared-analysis"]', (t) =>
      t.includes("Duna"),
    );
    await textUntil(app.current(), '[data-testid="remove-shared"]', (t) =>
      t.includes("Remove from my list"),
    );
    await screenshot(app.current(), "shared-analysis-received");
  });
});
