import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';

import { type App, screenshot, useApp } from '../harness/app.ts';
import { backend, demoSignIn, receivedRequests, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { clickOn, pressKey } from '../harness/input.ts';
import { openPage } from '../harness/page.ts';
import { splashGone } from '../harness/screen.ts';

// The calendar page in the real window against the stand-in's seed: the months with their marks,
// the day sheet opened by a link, and a date found in a file turned into a diary entry.

const text = (app: App, selector: string) =>
  app.execute((s: string) => document.querySelector(s)?.textContent?.replace(/\s+/g, ' ').trim() ?? null, selector) as Promise<
    string | null
  >;
const waitFor = (app: App, what: string, selector: string) =>
  until(what, async () => ((await text(app, selector)) !== null ? true : undefined));
const captions = (app: App) =>
  app.execute(() => [...document.querySelectorAll('[data-slot="calendar-caption"]')].map((c) => {
    const selects = [...c.querySelectorAll('select')].map((s) => s.selectedOptions[0]?.textContent ?? '');
    return selects.length > 0 ? selects.join(' ') : (c.textContent?.trim() ?? '');
  })) as Promise<string[]>;

describe('calendar page', () => {
  const app = useApp();
  let found: { date: string; diaryId: string; horseId: string };
  after(async () => {
    await resetBackend().catch(() => {});
  });

  test('shows the months around today with the marks of their days', async () => {
    await resetBackend();
    const { token } = await demoSignIn();
    const events = (await backend('/api/user/diary-calendar?includeSuggestions=true', { token })) as any[];
    found = events.find((event) => event.eventType === 'suggestion');
    assert.ok(found, 'the seed holds a pending found date');

    await openPage(app.current(), '/', { 'mode-watcher-mode': 'light' });
    await signInNatively(app.current());
    await app.current().setWindowSize(1280, 1000);
    await openPage(app.current(), '/app/calendar');
    await until('several months', async () => ((await captions(app.current())).length >= 2 ? true : undefined));
    await until('the marks of the seeded diary', async () =>
      (await app.current().execute(() => document.querySelectorAll('[data-marks]').length)) > 0 ? true : undefined,
    );
    const shown = await captions(app.current());
    const now = new Intl.DateTimeFormat('en-US', { month: 'long', year: 'numeric' }).format(new Date());
    // Widening from one month moved the first month back so that today's stays near the middle.
    assert.equal(shown.indexOf(now), Math.floor((shown.length - 1) / 2), shown.join(', '));
    assert.equal(await text(app.current(), '[data-testid="calendar-empty"]'), null);
    await splashGone(app.current());
    await screenshot(app.current(), 'calendar-month');

    // A marked day opens its sheet with that day's events.
    const day = (await app.current().execute(() => document.querySelector('[data-marks*="reminders"]')?.closest('[data-day]')?.getAttribute('data-day') ?? null)) as string | null;
    assert.ok(day, 'a day with a reminder is shown');
    await clickOn(app.current(), `[data-day="${day}"]`);
    await waitFor(app.current(), "the day's events", `[data-testid="calendar-day-details"][data-date="${day}"]`);
    await until('its reminders', async () =>
      (await app.current().execute(() => document.querySelectorAll('[data-testid="calendar-day-reminders"] [data-slot="badge"]').length)) > 0 ? true : undefined,
    );
    await screenshot(app.current(), 'calendar-day-events');
    pressKey('Escape');
    await until('the sheet to close', async () => ((await text(app.current(), '[data-testid="calendar-day-details"]')) === null ? true : undefined));

    // With one horse chosen, the diary is asked for that horse alone.
    const marked = () => app.current().execute(() => document.querySelectorAll('[data-marks*="reminders"]').length) as Promise<number>;
    const before = await marked();
    await clickOn(app.current(), '[data-testid="calendar-horse-filter"]');
    await waitFor(app.current(), 'the horses', '[role="option"]');
    const horses = (await app.current().execute(() => [...document.querySelectorAll('[role="option"]')].map((o) => o.textContent?.trim() ?? ''))) as string[];
    assert.equal(horses[0], 'All Horses');
    assert.ok(horses.includes('Cometa'), `shared horses are offered too: ${horses.join(', ')}`);
    const seen = (await receivedRequests('/api/user/diary-calendar')).length;
    await app.current().execute(() =>
      [...document.querySelectorAll('[role="option"]')].find((o) => o.textContent?.trim() === 'Brisko')?.setAttribute('data-e2e-pick', ''),
    );
    await clickOn(app.current(), '[data-e2e-pick]');
    const asked = await until('the diary of Brisko', async () =>
      (await receivedRequests('/api/user/diary-calendar')).slice(seen).find((call) => call.query.horseId),
    );
    assert.equal(await text(app.current(), '[data-testid="calendar-horse-filter"]'), 'Brisko');
    await until('fewer reminders', async () => ((await marked()) < before ? true : undefined));
    assert.ok(asked.query.dateFrom && asked.query.dateTo, JSON.stringify(asked.query));
    await screenshot(app.current(), 'calendar-filtered');
  });

  test('a date link out of range opens 31 December 2024 and its day sheet', async () => {
    await openPage(app.current(), '/app/calendar?date=2024-13-45');
    await waitFor(app.current(), "the day's sheet", '[data-testid="calendar-day-details"][data-date="2024-12-31"]');
    assert.ok((await captions(app.current())).includes('December 2024'), (await captions(app.current())).join(', '));
    const sheet = await text(app.current(), '[role="dialog"]');
    assert.match(sheet ?? '', /Day Details/);
    assert.match(sheet ?? '', /Tuesday, December 31, 2024/);
    assert.match(sheet ?? '', /No events on this day/);
    await splashGone(app.current());
    await screenshot(app.current(), 'calendar-day-out-of-range');
  });

  test('"Add to diary" on a found date opens the filled diary form, and saving settles the date', async () => {
    await openPage(app.current(), `/app/calendar?date=${found.date}`);
    await waitFor(app.current(), 'the found date', '[data-testid="found-date"]');
    const block = await text(app.current(), '[data-testid="found-date"]');
    assert.match(block ?? '', /Next influenza vaccination/);
    assert.match(block ?? '', /Planned/);
    await splashGone(app.current());
    await screenshot(app.current(), 'calendar-day-found-date');

    await clickOn(app.current(), '[data-testid="found-date-add"]');
    await waitFor(app.current(), 'the reminder dialog', '[data-testid="add-reminder-dialog"]');
    // From a file the horse is the file's: only the category is asked, and "Go to Diary" explains.
    assert.equal(await app.current().execute(() => document.getElementById('reminder-horse')), null);
    await clickOn(app.current(), '[data-testid="add-reminder-dialog"] [data-slot="dialog-footer"] button');
    await until('the reason', async () => ((await text(app.current(), '[data-testid="add-reminder-dialog"]'))?.includes('Choose a category first') ? true : undefined));
    await clickOn(app.current(), '[data-testid="reminder-category"]');
    await waitFor(app.current(), 'the categories', '[role="option"]');
    await clickOn(app.current(), '[role="option"][data-value="vaccinations"]');
    await until('the chosen category', async () => ((await text(app.current(), '[data-testid="reminder-category"]')) === 'Vaccinations' ? true : undefined));
    await screenshot(app.current(), 'calendar-reminder-dialog');
    const seen = (await receivedRequests('/api/horse-document-dates/*/resolve')).length;
    await clickOn(app.current(), '[data-testid="add-reminder-dialog"] [data-slot="dialog-footer"] button');

    await waitFor(app.current(), 'the filled diary form', '[data-testid="diary-entry-dialog"]');
    const values = (await app.current().execute(() =>
      [...document.querySelectorAll('[data-testid="diary-entry-dialog"] input, [data-testid="diary-entry-dialog"] textarea')].map(
        (field) => (field as HTMLInputElement).value,
      ),
    )) as string[];
    assert.ok(values.includes('Next influenza vaccination (Influenza booster certificate)'), values.join(' | '));
    await screenshot(app.current(), 'calendar-filled-form');
    // The date picker stands on the kit's calendar: the found day is its selected day.
    await clickOn(app.current(), '#diary-field2');
    await waitFor(app.current(), "the picker's calendar", '[data-slot="popover-content"] [data-slot="calendar"]');
    assert.equal(
      await app.current().execute(() => document.querySelector('[data-slot="popover-content"] [data-selected]')?.textContent?.trim() ?? null),
      String(Number(found.date.slice(8, 10))),
    );
    await screenshot(app.current(), 'calendar-date-picker');
    pressKey('Escape');
    await until('the picker to close', async () => ((await text(app.current(), '[data-slot="popover-content"]')) === null ? true : undefined));
    // The vaccine is the one field the found date cannot fill.
    await clickOn(app.current(), '#diary-field1');
    await until('the vaccines', async () =>
      (await app.current().execute(() => {
        const option = [...document.querySelectorAll('[role="listbox"] [role="option"]')].find((o) => o.textContent?.trim() === 'Influenza');
        option?.setAttribute('data-e2e-pick', '');
        return !!option;
      }))
        ? true
        : undefined,
    );
    await clickOn(app.current(), '[data-e2e-pick]');
    await until('the chosen vaccine', async () => ((await text(app.current(), '#diary-field1')) === 'Influenza' ? true : undefined));
    await until('the vaccines to close', async () => ((await text(app.current(), '[role="listbox"]')) === null ? true : undefined));
    await clickOn(app.current(), '[data-testid="diary-entry-dialog"] button[type="submit"]');

    const resolved = await until('the found date to be settled', async () => {
      const calls = (await receivedRequests('/api/horse-document-dates/*/resolve')).slice(seen);
      return calls.find((call) => call.method === 'POST' && call.status === 200);
    });
    assert.equal(resolved.path, `/api/horse-document-dates/${found.diaryId}/resolve`);
    assert.equal(resolved.body.action, 'added');
    const { token } = await demoSignIn();
    const entries = await backend(`/api/horses/${found.horseId}/diaries?limit=100`, { token });
    const created = entries.items.find((entry: any) => entry.diaryId === resolved.body.diaryId);
    assert.ok(created, `the new entry ${resolved.body.diaryId} is in the diary`);
    assert.equal(created.category, 'vaccinations');
    const documents = (await backend(`/api/horses/${found.horseId}/documents`, { token })) as any[];
    const date = documents.flatMap((d) => d.dates ?? []).find((d: any) => d.dateId === found.diaryId);
    assert.deepEqual({ status: date.status, diaryId: date.diaryId }, { status: 'added', diaryId: created.diaryId });
    await screenshot(app.current(), 'calendar-entry-saved');
    pressKey('Escape');
  });
});
