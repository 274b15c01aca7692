import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { get } from 'svelte/store';
import { t } from '$lib/i18n';
import type { AiAction, AiChatAnswer, AiMessage } from '$lib/services/assistant';
import type { Horse } from '$lib/services/horses';
import { ChatState, chatQuery, type ChatServices } from './chat-state.svelte';
import { greetingKey, openingText, openingVariant } from './opening';

const toasts = vi.hoisted(() => ({ success: vi.fn(), error: vi.fn() }));
vi.mock('svelte-sonner', async (original) => ({
  ...(await original<typeof import('svelte-sonner')>()),
  toast: toasts,
}));
vi.mock('$app/navigation', () => ({ goto: vi.fn() }));

const DAY = 86_400_000;
const horse = (horseId: string, name: string, isShared = false) => ({ horseId, name, isShared }) as Horse;
const HORSES = [horse('aurora', 'Aurora'), horse('brisko', 'Brisko'), horse('cometa', 'Cometa', true)];

const message = (messageId: string, extra: Partial<AiMessage> = {}): AiMessage => ({
  messageId,
  conversationId: 'c1',
  role: 'assistant',
  messageType: 'text',
  content: 'text',
  actions: [],
  createdAt: '2026-05-01T10:00:00Z',
  ...extra,
});
const action = (type: string, extra: Partial<AiAction> = {}): AiAction => ({
  actionId: `a-${type}`,
  type,
  title: 'T',
  description: 'D',
  value: '',
  status: '',
  requiresConfirmation: false,
  canUndo: false,
  ...extra,
});

function fakeServices(overrides: Partial<ChatServices['assistant']> = {}) {
  const services = {
    assistant: {
      getAiConversations: vi.fn(() => Promise.resolve([{ conversationId: 'c1', horseId: 'brisko' }])),
      getAiConversationMessages: vi.fn(() => Promise.resolve([message('m1')])),
      sendAiChatMessage: vi.fn(),
      confirmAiAction: vi.fn(),
      undoAiAction: vi.fn(),
      ...overrides,
    },
    horses: {
      horses: HORSES,
      ensure: vi.fn(() => Promise.resolve()),
      refresh: vi.fn(() => Promise.resolve()),
    },
    goto: vi.fn(() => Promise.resolve()),
    reloadDiary: vi.fn(),
    openDocument: vi.fn(() => Promise.reject(new Error('gone'))),
    prepareImage: vi.fn((file: Blob) => Promise.resolve(`data:image/jpeg;base64,${(file as File).name}`)),
  };
  return services;
}

const query = (search: string) => chatQuery(new URLSearchParams(search));
const started = async (search = '', services = fakeServices()) => {
  const chat = new ChatState(services, () => Date.UTC(2026, 4, 1, 10));
  await chat.start(query(search));
  return { chat, services };
};
const answer = (extra: Partial<AiChatAnswer> = {}): AiChatAnswer => ({
  userMessage: message('server-user', { role: 'user' }),
  assistantMessage: message('reply'),
  conversationId: 'c2',
  activeHorseId: '',
  ...extra,
});

beforeEach(() => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});
afterEach(() => vi.clearAllMocks());

describe('opening text', () => {
  it.each([
    [0, 'chat.greeting.night'],
    [4, 'chat.greeting.night'],
    [5, 'chat.greeting.morning'],
    [11, 'chat.greeting.morning'],
    [12, 'chat.greeting.afternoon'],
    [17, 'chat.greeting.afternoon'],
    [18, 'chat.greeting.evening'],
    [22, 'chat.greeting.evening'],
    [23, 'chat.greeting.night'],
  ])('greets at %i h with %s', (hour, key) => {
    expect(greetingKey(hour)).toBe(key);
  });

  it('changes the variant at midnight UTC, also before 1970', () => {
    expect(openingVariant(0)).toBe(1);
    expect(openingVariant(DAY - 1)).toBe(1);
    expect(openingVariant(DAY)).toBe(2);
    expect(openingVariant(5 * DAY)).toBe(1);
    expect(openingVariant(-1)).toBe(2);
    const text = openingText(get(t), new Date(2026, 4, 1, 9).getTime());
    expect(text).toMatch(/^Good morning! /);
  });
});

describe('starting the chat', () => {
  it('opens the latest conversation and takes its own horse', async () => {
    const { chat, services } = await started();
    expect(services.assistant.getAiConversationMessages).toHaveBeenCalledWith('c1');
    expect(chat.messages.map((m) => m.messageId)).toEqual(['m1']);
    expect(chat.activeHorseId).toBe('brisko');
    expect(chat.starting).toBe(false);
  });

  it('with new=1 loads nothing and the first message starts a new conversation', async () => {
    const services = fakeServices({ sendAiChatMessage: vi.fn(() => Promise.resolve(answer())) });
    const { chat } = await started('?new=1', services);
    expect(services.assistant.getAiConversations).not.toHaveBeenCalled();
    chat.input = 'hello';
    await chat.send();
    expect(services.assistant.sendAiChatMessage).toHaveBeenCalledWith(
      expect.objectContaining({ conversationId: null, horseId: null, message: 'hello' }),
    );
  });

  it('ignores a horse that is only shared with the user and keeps the general opening', async () => {
    const { chat } = await started('?horseId=cometa&new=1&about=horse');
    expect(chat.activeHorseId).toBeNull();
    expect(chat.opening).not.toContain('Cometa');
  });

  it("focuses an own horse's analysis, with an unknown topic read as the summary", async () => {
    const { chat, services } = await started('?horseId=aurora&analysisId=an1&topic=bogus&new=1');
    expect([chat.activeHorseId, chat.focusAnalysisId, chat.focusTopic]).toEqual(['aurora', 'an1', 'summary']);
    expect(chat.opening).toContain('analysis of Aurora');
    expect(services.goto).not.toHaveBeenCalled();
  });

  it('a failed start disables writing and says so', async () => {
    const { chat } = await started(
      '',
      fakeServices({ getAiConversations: vi.fn(() => Promise.reject(new Error('x'))) }),
    );
    expect(chat.startFailed).toBe(true);
    expect(toasts.error).toHaveBeenCalledWith('Could not open the assistant.');
    chat.input = 'hi';
    expect(chat.canSend).toBe(false);
  });
});

describe('sending', () => {
  it('sends the focus and fixed shape, then replaces the local copy and keeps its images', async () => {
    const send = vi.fn(() => Promise.resolve(answer({ activeHorseId: 'aurora' })));
    const { chat } = await started(
      '?horseId=aurora&analysisId=an1&topic=joints&new=1',
      fakeServices({ sendAiChatMessage: send }),
    );
    chat.images = ['data:image/jpeg;base64,AAA'];
    await chat.send();
    expect(send).toHaveBeenCalledWith(
      expect.objectContaining({
        message: '',
        images: ['data:image/jpeg;base64,AAA'],
        horseId: 'aurora',
        focusAnalysisId: 'an1',
        focusTopic: 'joints',
      }),
    );
    expect(chat.messages.map((m) => [m.messageId, m.localImages])).toEqual([
      ['server-user', ['data:image/jpeg;base64,AAA']],
      ['reply', undefined],
    ]);
    expect([chat.conversationId, chat.focusAnalysisId]).toEqual(['c2', 'an1']);
  });

  it('shows "Photo" while only an image is on its way', async () => {
    let finish: (value: AiChatAnswer) => void = () => {};
    const send = vi.fn(() => new Promise<AiChatAnswer>((resolve) => (finish = resolve)));
    const { chat } = await started('?new=1', fakeServices({ sendAiChatMessage: send }));
    chat.images = ['data:image/jpeg;base64,AAA'];
    const sending = chat.send();
    expect(chat.messages[0]).toMatchObject({
      content: 'Photo',
      messageType: 'image',
      deliveryStatus: 'pending',
    });
    expect(chat.sending).toBe(true);
    finish(answer());
    await sending;
    expect(chat.sending).toBe(false);
  });

  it('puts text and images back when sending fails', async () => {
    const { chat } = await started(
      '',
      fakeServices({ sendAiChatMessage: vi.fn(() => Promise.reject(new Error('500'))) }),
    );
    chat.input = '  hello  ';
    chat.images = ['img'];
    await chat.send();
    expect(chat.messages.map((m) => m.messageId)).toEqual(['m1']);
    expect([chat.input, chat.images]).toEqual(['hello', ['img']]);
    expect(toasts.error).toHaveBeenCalledWith('An error occurred');
  });

  it.each([
    ['absent keeps the focus', {}, 'an1', 'joints'],
    ['null clears it', { activeAnalysisId: null }, null, null],
    ['another sets it with the summary', { activeAnalysisId: 'an2' }, 'an2', 'summary'],
  ])('an answer whose activeAnalysisId is %s', async (_name, extra, focus, topic) => {
    const send = vi.fn(() => Promise.resolve(answer(extra)));
    const { chat } = await started(
      '?horseId=aurora&analysisId=an1&topic=joints&new=1',
      fakeServices({ sendAiChatMessage: send }),
    );
    chat.input = 'x';
    await chat.send();
    expect([chat.focusAnalysisId, chat.focusTopic]).toEqual([focus, topic]);
  });

  it('moving to another own horse drops the focus; a done change refreshes what it touched', async () => {
    const reply = message('reply', {
      actions: [
        action('update_horse_fields', { status: 'done' }),
        action('create_diary_entry', { status: 'done', value: '{"horseId":"brisko"}' }),
      ],
    });
    const send = vi.fn(() => Promise.resolve(answer({ activeHorseId: 'brisko', assistantMessage: reply })));
    const services = fakeServices({ sendAiChatMessage: send });
    const { chat } = await started('?horseId=aurora&analysisId=an1&new=1', services);
    chat.input = 'Brisko';
    await chat.send();
    expect([chat.activeHorseId, chat.focusAnalysisId]).toEqual(['brisko', null]);
    expect(services.horses.refresh).toHaveBeenCalledWith(['horses'], true);
    expect(services.reloadDiary).toHaveBeenCalledWith('brisko');
  });
});

describe('attaching images', () => {
  const file = (name: string, type = 'image/jpeg', size = 10) => {
    const made = new File(['x'], name, { type });
    Object.defineProperty(made, 'size', { value: size });
    return made;
  };

  it('attaches what fits of four, and refuses a 6 MB image and another type', async () => {
    const { chat } = await started('?new=1');
    chat.images = ['one'];
    await chat.attachFiles([file('a'), file('b'), file('c'), file('d')]);
    expect(chat.images).toEqual(['one', 'data:image/jpeg;base64,a', 'data:image/jpeg;base64,b']);
    expect(toasts.error).toHaveBeenCalledWith('You can attach up to 3 images.');
    chat.images = [];
    await chat.attachFiles([file('big', 'image/png', 6_000_000), file('doc', 'application/pdf')]);
    expect(chat.images).toEqual([]);
    expect(toasts.error).toHaveBeenCalledWith('Each image must be smaller than 5 MB.');
    expect(toasts.error).toHaveBeenCalledWith('Use a JPEG, PNG, or WebP image.');
  });
});

describe('actions', () => {
  it('confirming a diary entry with no horse active replaces the message without reloading a diary', async () => {
    const proposal = action('create_diary_entry', { requiresConfirmation: true });
    const done = message('m1', { actions: [{ ...proposal, status: 'done' }] });
    const services = fakeServices({ confirmAiAction: vi.fn(() => Promise.resolve(done)) });
    const { chat } = await started('?new=1', services);
    chat.conversationId = 'c1';
    chat.messages = [message('m1', { actions: [proposal] })];
    await chat.confirm(chat.messages[0]!, proposal);
    expect(services.assistant.confirmAiAction).toHaveBeenCalledWith('c1', 'm1', proposal.actionId, true);
    expect(chat.messages[0]!.actions[0]!.status).toBe('done');
    expect(toasts.success).toHaveBeenCalledWith('Entry added successfully');
    expect(services.reloadDiary).not.toHaveBeenCalled();
  });

  it("undoing takes the message's horse when the value is not JSON; failures keep the message", async () => {
    const change = action('update_diary_entry', { status: 'done', canUndo: true, value: 'not json' });
    const undone = message('m1', { horseId: 'aurora', actions: [{ ...change, status: 'undone' }] });
    const undo = vi.fn().mockResolvedValueOnce(undone).mockRejectedValueOnce(new Error('409'));
    const services = fakeServices({ undoAiAction: undo });
    const { chat } = await started('', services);
    const original = message('m1', { horseId: 'aurora', actions: [change] });
    chat.messages = [original];
    await chat.undo(original, change);
    expect(services.reloadDiary).toHaveBeenCalledWith('aurora');
    expect(toasts.success).toHaveBeenCalledWith('Change undone');
    await chat.undo(chat.messages[0]!, change);
    expect(chat.messages[0]!.actions[0]!.status).toBe('undone');
    expect(toasts.error).toHaveBeenCalledWith('Could not undo this change.');
  });

  it('declining replaces the message by the answer', async () => {
    const proposal = action('update_horse_description', { requiresConfirmation: true });
    const confirm = vi.fn(() => Promise.resolve(message('m1')));
    const { chat } = await started('', fakeServices({ confirmAiAction: confirm }));
    chat.messages = [message('m1', { actions: [proposal] })];
    await chat.decline(chat.messages[0]!, proposal);
    expect(confirm).toHaveBeenCalledWith('c1', 'm1', proposal.actionId, false);
    expect(chat.messages[0]!.actions).toEqual([]);
  });

  it.each([
    ['open_analysis', 'an1', '/app/analyses/an1'],
    ['open_horse', 'aurora', '/app/horses/aurora'],
    ['open_horse', '../x', null],
    ['open_analysis', 'a/b', null],
    ['open_diary', '', '/app/horses/brisko?tab=diary'],
    ['start_analysis', '', '/app/analyses/new'],
    ['start_analysis', 'aurora', '/app/analyses/new?horse=aurora'],
    ['start_analysis', '?x=1', null],
  ])('%s with %j goes to %s', async (type, value, target) => {
    const { chat, services } = await started();
    await chat.navigate(action(type, { value }));
    if (target === null) expect(services.goto).not.toHaveBeenCalled();
    else expect(services.goto).toHaveBeenCalledWith(target);
  });

  it('a document that cannot be opened says so; add_horse opens the dialog', async () => {
    const { chat } = await started();
    await chat.navigate(action('open_document', { value: 'doc1' }));
    expect(toasts.error).toHaveBeenCalledWith('Could not open the file');
    await chat.navigate(action('add_horse'));
    expect(chat.addHorseOpen).toBe(true);
  });

  it('selects the horse that the add-horse dialog added', async () => {
    const { chat, services } = await started();
    await chat.horsesChanged([...HORSES, horse('shared-new', 'S', true), horse('new', 'N')]);
    expect(services.horses.refresh).toHaveBeenCalledWith(['horses'], true);
    expect(chat.activeHorseId).toBe('new');
    expect(services.goto).toHaveBeenCalledWith('/app/chat?horseId=new', {
      replaceState: true,
      noScroll: true,
    });
  });
});
