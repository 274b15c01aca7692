import assert from "node:assert/strict";
import { after, describe, test } from "node:test";

import { type App, screenshot, useApp } from "../harness/app.ts";
import {
  lastSeen,
  requestsSince,
  resetBackend,
  signInNatively,
  until,
} from "../harness/backend.ts";
import { clickOn, pressKey, typeText } from "../harness/input.ts";
import { openPage } from "../harness/page.ts";
import { pathOf, splashGone, textOf, toastSays } from "../harness/screen.ts";

// The analyses page as the demo rider sees it against the stand-in's seed: five rows a page of
// the eight analyses, search and sort answered by the server, paging, deleting, and the analysis
// another rider shared by link.

const TABLE = '[data-slot="analyses-table"]';
const ROWS = `${TABLE} tbody tr[data-analysis-id]`;

const rowTexts = (app: App) =>
  app.execute(
    (s: string) =>
      [...document.querySelectorAll(s)].map(
        (row) =>
          `${row.getAttribute("data-analysis-id")} ${(row as HTMLElement).innerText.replace(/\s+/g, " ").trim()}`,
      ),
    ROWS,
  ) as Promise<string[]>;
const rowsSettle = (
  app: App,
  what: string,
  check: (rows: string[]) => boolean,
) =>
  until(what, async () => {
    const rows = await rowTexts(app);
    return check(rows) ? rows : undefined;
  });
// Each row text starts with the row's analysis id; the same rows are the same ids in order, whatever
// the badges show while the layout is still measuring.
const sameRows = (rows: string[], other: string[]) =>
  rows.map((row) => row.split(" ")[0]).join() ===
  other.map((row) => row.split(" ")[0]).join();
const pageButton = (page: number) =>
  `${TABLE} nav[data-slot="pagination"] [data-value="${page}"]`;
const listQueries = async (seen: number) =>
  (await requestsSince("/api/analyses", seen))
    .filter((r) => r.method === "GET")
    .map((r) => r.query as Record<string, string>);

describe("analyses page", () => {
  const app = useApp();
  after(async () => {
    await resetBackend().catch(() => {});
  });

  test("lists, sorts, searches, pages and deletes the rider analyses, and lists the shared ones", async () => {
    await resetBackend();
    await openPage(app.current(), "/", { "mode-watcher-mode": "light" });
    await signInNatively(app.current());
    // At 1280 px, in this machine's sans-serif font, the eight desktop columns need more than the
    // table's width, so the table shows its compact set: date, horse, anomalies and actions.
    await app.current().setWindowSize(1280, 1000);
    await openPage(app.current(), "/app/analyses");

    const first = await rowsSettle(
      app.current(),
      "five rows",
      (rows) => rows.length === 5,
    );
    assert.equal(await textOf(app.current(), "h1"), "Analyses");
    assert.ok(
      await app
        .current()
        .execute(
          (s: string) => document.querySelector(s) !== null,
          pageButton(2),
        ),
    );
    // The anomalies badges: pills, or round marks whose text is for screen readers.
    await until("the anomalies badges", async () => {
      const badges = (await app
        .current()
        .execute(
          (s: string) =>
            [
              ...document.querySelectorAll(
                `${s} [data-slot="link-button"], ${s} [data-slot="anomalies-badge"]`,
              ),
            ].map((b) => b.textContent?.trim()),
          TABLE,
        )) as string[];
      return badges.includes("Detected") && badges.includes("Not detected")
        ? true
        : undefined;
    });
    const shared = await until("the shared list", () =>
      textOf(app.current(), '[data-slot="shared-analyses-list"]').then(
        (t) => t ?? undefined,
      ),
    );
    assert.match(shared, /Shared with you/);
    assert.match(shared, /Shared by /);
    await splashGone(app.current());
    await screenshot(app.current(), "analyses-page-list");

    // A sort goes to the server at once; pressed twice more it is back to newest first.
    let seen = await lastSeen("/api/analyses");
    await clickOn(app.current(), `${TABLE} [data-sort="horse"]`);
    await until("the horse name query", async () =>
      (await listQueries(seen)).some(
        (q) => q.sortBy === "horseName" && q.sortDirection === "asc",
      )
        ? true
        : undefined,
    );
    await clickOn(app.current(), `${TABLE} [data-sort="horse"]`);
    await clickOn(app.current(), `${TABLE} [data-sort="horse"]`);
    await rowsSettle(app.current(), "the newest first again", (rows) =>
      sameRows(rows, first),
    );

    // A search typed quickly goes out once, and only Brisko's analyses remain.
    await clickOn(app.current(), '[data-testid="analyses-search"]');
    seen = await lastSeen("/api/analyses");
    typeText("Brisko");
    const found = await rowsSettle(
      app.current(),
      "Brisko's rows",
      (rows) => rows.length > 0 && rows.every((row) => row.includes("Brisko")),
    );
    await new Promise((r) => setTimeout(r, 600));
    const searches = (await listQueries(seen)).filter((q) => q.search);
    assert.deepEqual(
      searches.map((q) => q.search),
      ["Brisko"],
    );
    assert.ok(found.length >= 1);

    // Nothing found: the empty table says so.
    typeText("zzz");
    await until("no results", async () =>
      (await textOf(app.current(), `${TABLE} tbody`))?.includes("No results")
        ? true
        : undefined,
    );
    await screenshot(app.current(), "analyses-page-no-results");
    pressKey("ctrl+a");
    pressKey("BackSpace");
    await rowsSettle(app.current(), "all rows again", (rows) =>
      sameRows(rows, first),
    );

    // Page 2 holds the last three of eight.
    await clickOn(app.current(), pageButton(2));
    await rowsSettle(app.current(), "page 2", (rows) => rows.length === 3);
    await clickOn(app.current(), pageButton(1));
    await rowsSettle(app.current(), "page 1", (rows) => rows.length === 5);

    // Deleting the first analysis that offers it.
    const target = (await app
      .current()
      .execute(
        (s: string) =>
          document
            .querySelector(`${s} button[aria-label="Open menu"]`)
            ?.closest("tr")
            ?.getAttribute("data-analysis-id") ?? null,
        ROWS,
      )) as string | null;
    assert.ok(target, "a row offers its menu");
    await clickOn(
      app.current(),
      `${TABLE} tr[data-analysis-id="${target}"] button[aria-label="Open menu"]`,
    );
    await until("the menu", async () =>
      (await textOf(app.current(), '[role="menu"]'))?.includes(
        "Delete Analysis",
      )
        ? true
        : undefined,
    );
    await clickOn(app.current(), '[role="menu"] [data-variant="destructive"]');
    await until("the delete dialog", () =>
      textOf(app.current(), '[data-testid="delete-analysis-dialog"]').then(
        (t) => t ?? undefined,
      ),
    );
    await clickOn(app.current(), '[data-testid="delete-analysis-confirm"]');
    await toastSays(app.current(), "Analysis deleted successfully");
    await until("the row to leave", async () =>
      (await app
        .current()
        .execute(
          (s: string) => document.querySelector(s) === null,
          `${TABLE} tr[data-analysis-id="${target}"]`,
        ))
        ? true
        : undefined,
    );
    await screenshot(app.current(), "analyses-page-deleted");

    // A received share opens the read-only page of that link.
    await clickOn(
      app.current(),
      '[data-slot="shared-analyses-list"] button[data-share-id]',
    );
    await until("the shared page", async () =>
      (await pathOf(app.current())) === "/shared-analysis" ? true : undefined,
    );
    const search = (await app
      .current()
      .execute(() => location.search)) as string;
    assert.match(search, /^\?share=/);
  });
});
