import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { type App, screenshot, useApp } from '../harness/app.ts';
import { api, backend, demoSignIn, failNext, receivedRequests, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { clickOn, fillIn, pressKey } from '../harness/input.ts';
import { openPage } from '../harness/page.ts';
import { pathOf, splashGone, textOf, toastSays } from '../harness/screen.ts';

// The assistant in the real window against the stand-in's scripted answers: the last conversation
// opens again, a question gets the typing dots and a formatted answer, a proposed diary entry is
// saved, and only a navigation suggestion with a usable id moves the page.

const MESSAGES = '[data-slot="chat-messages"]';
const FIELD = '[data-slot="chat-composer"] textarea';

const messageTexts = (app: App) =>
  app.execute(
    (s: string) => [...document.querySelectorAll(`${s} [data-slot="chat-message"]`)].map((m) => `${(m as HTMLElement).dataset.role}: ${(m as HTMLElement).innerText}`),
    MESSAGES,
  ) as Promise<string[]>;

// xdotool clicks need a CSS selector: the button whose text is `text` gets a mark first.
async function clickButton(app: App, text: string, within = 'body') {
  await until(`the button "${text}"`, async () =>
    (await app.execute(
      (t: string, w: string) => {
        const buttons = [...document.querySelectorAll(`${w} button`)].filter((b) => (b as HTMLElement).innerText.trim() === t);
        const last = buttons.at(-1);
        if (!last) return false;
        document.querySelectorAll('[data-e2e-target]').forEach((b) => b.removeAttribute('data-e2e-target'));
        last.setAttribute('data-e2e-target', '');
        return true;
      },
      text,
      within,
    ))
      ? true
      : undefined,
  );
  await clickOn(app, '[data-e2e-target]');
}

async function send(app: App, text: string) {
  await fillIn(app, FIELD, text);
  pressKey('Return');
}

describe('assistant chat', () => {
  const app = useApp();

  test('reopens the last conversation, answers with markup after the typing dots, and keeps tags as text', async () => {
    await resetBackend();
    await openPage(app.current(), '/', { 'mode-watcher-mode': 'light' });
    await signInNatively(app.current());
    await openPage(app.current(), '/app/chat');
    await splashGone(app.current());
    await until('the seeded conversation', async () => ((await messageTexts(app.current())).some((m) => m.includes('Is her trot still even?')) ? true : undefined));
    const reopened = await messageTexts(app.current());
    assert.equal(reopened.length, 4);
    assert.match(await textOf(app.current(), '[data-slot="chat-action-area"]') ?? '', /Entry added successfully/);
    await screenshot(app.current(), 'assistant-chat-reopened');

    await clickButton(app.current(), 'New empty chat');
    await until('the opening text', async () => ((await textOf(app.current(), '[data-slot="chat-opening"]')) ?? '').match(/(Hello|Good (morning|afternoon|evening))! \S/) ?? undefined);
    assert.equal(await pathOf(app.current()), '/app/chat');

    // Held a moment, so that the typing dots can be seen before the answer arrives.
    await failNext({ method: 'POST', path: '/api/ai/chat', delayMs: 1500 });
    await send(app.current(), 'How much hay does a horse need? <b>x</b><img src=y>');
    await until('the typing dots', async () => ((await app.current().execute(() => document.querySelector('[data-slot="chat-typing"]') !== null)) ? true : undefined));
    await until('the answer', async () => ((await app.current().execute(() => document.querySelector('[data-slot="chat-typing"]') === null && document.querySelectorAll('[data-slot="chat-message"]').length === 2)) ? true : undefined));
    const shape = (await app.current().execute(() => {
      const [user, answer] = [...document.querySelectorAll('[data-slot="chat-message"]')];
      return {
        userText: (user as HTMLElement).innerText,
        madeElements: user!.querySelectorAll('[data-slot="chat-markup"] b, [data-slot="chat-markup"] img').length,
        items: answer!.querySelectorAll('li').length,
        bold: answer!.querySelector('strong')?.textContent,
        code: answer!.querySelector('code')?.textContent,
        heading: answer!.querySelector('h4')?.textContent,
      };
    })) as Record<string, unknown>;
    assert.match(String(shape.userText), /<b>x<\/b><img src=y>/);
    assert.deepEqual([shape.madeElements, shape.items, shape.bold, shape.code, shape.heading], [0, 3, 'regular work', 'trot', 'A steady routine']);
    const [sent] = (await receivedRequests('/api/ai/chat')).slice(-1);
    assert.equal(sent.body.conversationId, null);
    assert.equal(sent.body.supportsHorseContextChoices, false);
    await screenshot(app.current(), 'assistant-chat-answer');
  });

  test('a proposed diary entry is saved on confirmation, another is declined', async () => {
    await send(app.current(), 'The farrier came for Brisko today');
    await until('the proposal', async () => ((await textOf(app.current(), '[data-slot="chat-action-area"]')) ?? '').includes('Save to diary') || undefined);
    await screenshot(app.current(), 'assistant-chat-proposal');
    await clickButton(app.current(), 'Save to diary');
    await toastSays(app.current(), 'Entry added successfully');
    await until('the done card', async () => ((await textOf(app.current(), '[data-slot="chat-action-area"]')) ?? '').includes('Open diary') || undefined);
    const seed = await backend('/__control/seed');
    const { token } = await demoSignIn();
    const diary = await fetch(`${api}/horses/${seed.horses.brisko}/diaries`, { headers: { Authorization: `Bearer ${token}` } }).then((r) => r.json());
    assert.ok(diary.some((entry: any) => entry.category === 'shoeing' && entry.field6?.includes('farrier came')));

    await clickButton(app.current(), 'Undo');
    await toastSays(app.current(), 'Change undone');

    const before = (await messageTexts(app.current())).length;
    await send(app.current(), 'Vaccination done as well');
    await until('the second proposal', async () => ((await messageTexts(app.current())).length === before + 2 ? true : undefined));
    await clickButton(app.current(), 'Not now');
    await until('the declined proposal to go', async () => ((await app.current().execute(() => [...document.querySelectorAll('[data-slot="chat-message"]')].at(-1)!.querySelector('[data-slot="chat-action-area"]') === null)) ? true : undefined));
    await screenshot(app.current(), 'assistant-chat-confirmed');
  });

  test('photos go out as JPEG data URLs of at most 1536 pixels, and a fourth is refused', async () => {
    // The system file dialog stands outside the page; the chosen files reach the hidden input as
    // the dialog would hand them over.
    await app.current().execute(async () => {
      const files = await Promise.all(
        [[2400, 1200], [800, 600], [300, 300], [200, 200]].map(([width, height], index) => {
          const canvas = document.createElement('canvas');
          canvas.width = width!;
          canvas.height = height!;
          const context = canvas.getContext('2d')!;
          context.fillStyle = 'rgba(200, 80, 0, 0.5)';
          context.fillRect(0, 0, width!, height!);
          return new Promise<File>((resolve) => canvas.toBlob((blob) => resolve(new File([blob!], `photo-${index}.png`, { type: 'image/png' })), 'image/png'));
        }),
      );
      const transfer = new DataTransfer();
      for (const file of files) transfer.items.add(file);
      const input = document.querySelector('[data-testid="chat-image-input"]') as HTMLInputElement;
      input.files = transfer.files;
      input.dispatchEvent(new Event('change', { bubbles: true }));
    });
    await toastSays(app.current(), 'You can attach up to 3 images.');
    await until('three previews', async () => ((await app.current().execute(() => document.querySelectorAll('[data-slot="chat-composer"] img').length)) === 3 ? true : undefined));
    await screenshot(app.current(), 'assistant-chat-photos');
    await clickOn(app.current(), '[data-slot="chat-composer"] button[aria-label="Send message"]');
    await until('the photo answer', async () => ((await textOf(app.current(), '[data-slot="chat-action-area"]:last-of-type')) ?? '').includes('Save photos') || (await messageTexts(app.current())).some((m) => m.includes('Nice photos')) || undefined);
    const [sent] = (await receivedRequests('/api/ai/chat')).slice(-1);
    assert.equal(sent.body.message, '');
    assert.equal(sent.body.images.length, 3);
    const sizes = (await app.current().execute(async (urls: string[]) =>
      Promise.all(urls.map((url) => new Promise<number[]>((resolve) => {
        const image = new Image();
        image.onload = () => resolve([image.naturalWidth, image.naturalHeight]);
        image.src = url;
      }))), sent.body.images)) as number[][];
    assert.ok(sent.body.images.every((url: string) => url.startsWith('data:image/jpeg;base64,')));
    assert.deepEqual(sizes, [[1536, 768], [800, 600], [300, 300]]);
  });

  test('a suggestion opens its horse only with a usable id', async () => {
    const seed = await backend('/__control/seed');
    const scripted = (value: string) => ({
      conversationId: 'scripted',
      activeHorseId: '',
      userMessage: { messageId: `u-${value}`, conversationId: 'scripted', role: 'user', messageType: 'text', content: 'Show me', actions: [], createdAt: new Date().toISOString() },
      assistantMessage: {
        messageId: `a-${value}`,
        conversationId: 'scripted',
        role: 'assistant',
        messageType: 'text',
        content: 'Here it is.',
        actions: [{ actionId: `x-${value}`, type: 'open_horse', title: '', description: '', value, status: '', requiresConfirmation: false, canUndo: false }],
        createdAt: new Date().toISOString(),
      },
    });
    await failNext({ method: 'POST', path: '/api/ai/chat', status: 200, body: scripted('../x') });
    await send(app.current(), 'Show me');
    await clickButton(app.current(), 'See horse', '[data-slot="chat-message"]:last-child');
    await new Promise((r) => setTimeout(r, 500));
    assert.equal(await pathOf(app.current()), '/app/chat');

    await failNext({ method: 'POST', path: '/api/ai/chat', status: 200, body: scripted(seed.horses.brisko) });
    await send(app.current(), 'Show me');
    await until('the second suggestion', async () => ((await app.current().execute(() => document.querySelectorAll('[data-slot="chat-message"]').length)) as number) % 2 === 0 && (await messageTexts(app.current())).filter((m) => m.includes('Here it is.')).length === 2 ? true : undefined);
    await clickButton(app.current(), 'See horse', '[data-slot="chat-message"]:last-child');
    await until('the horse page', async () => ((await pathOf(app.current())) === `/app/horses/${seed.horses.brisko}` ? true : undefined));
    await screenshot(app.current(), 'assistant-chat-open-horse');
  });
});
