import { render } from '@testing-library/svelte';
import { describe, expect, it, vi } from 'vitest';
import type { AiAction, AiMessage } from '$lib/services/assistant';
import ChatActionArea from './chat-action-area.svelte';
import { ChatState } from './chat-state.svelte';

vi.mock('$app/navigation', () => ({ goto: vi.fn() }));

const action = (extra: Partial<AiAction>): AiAction => ({
  actionId: 'a1',
  type: 'update_diary_entry',
  title: 'Title',
  description: 'Description',
  value: '',
  status: '',
  requiresConfirmation: false,
  canUndo: false,
  ...extra,
});

function show(actions: AiAction[], horseId: string | null = null) {
  const message: AiMessage = {
    messageId: 'm1',
    conversationId: 'c1',
    role: 'assistant',
    messageType: 'text',
    content: '',
    actions,
    createdAt: '2026-05-01T10:00:00Z',
    horseId,
  };
  const { container } = render(ChatActionArea, { message, chat: new ChatState() });
  return {
    cards: [...container.querySelectorAll('[data-slot="chat-notice-card"]')].map((card) =>
      (card as HTMLElement).textContent?.replace(/\s+/g, ' ').trim(),
    ),
    buttons: [...container.querySelectorAll('button')].map((button) => button.textContent?.trim()),
  };
}

describe('the action area', () => {
  it.each([
    [
      'a done entry with a non-JSON value takes the message horse',
      [action({ status: 'done', canUndo: true, value: 'x' })],
      'h1',
      ['Open diary', 'Undo'],
    ],
    [
      'without any horse there is no open button',
      [action({ status: 'done', canUndo: true, value: 'x' })],
      null,
      ['Undo'],
    ],
    [
      'a done change without canUndo has no Undo',
      [action({ type: 'update_horse_fields', status: 'done', value: '{"horseId":"h2"}' })],
      null,
      ['See horse'],
    ],
    ['an undone change has no buttons', [action({ status: 'undone', canUndo: true })], 'h1', []],
    ['an unknown type without status or confirmation shows nothing', [action({ type: 'dance' })], null, []],
    [
      'a proposal asks to confirm',
      [action({ type: 'create_diary_entry', requiresConfirmation: true })],
      null,
      ['Save to diary', 'Not now'],
    ],
    [
      'a navigation suggestion is a round button',
      [action({ type: 'open_analysis', value: 'an1' })],
      null,
      ['See analysis'],
    ],
  ])('%s', (_name, actions, horseId, buttons) => {
    expect(show(actions, horseId).buttons).toEqual(buttons);
  });

  it('shows status titles and the value box only where it helps', () => {
    const { cards } = show([
      action({ actionId: 'a', type: 'update_horse_fields', status: 'done' }),
      action({ actionId: 'b', status: 'failed' }),
      action({
        actionId: 'c',
        type: 'update_horse_description',
        requiresConfirmation: true,
        value: 'New text',
      }),
      action({
        actionId: 'd',
        type: 'update_horse_fields',
        requiresConfirmation: true,
        value: '{"breed":"x"}',
      }),
    ]);
    expect(cards).toEqual([
      'Horse updated successfully',
      'Not saved',
      'Title Description New text Confirm change Not now',
      'Title Description Confirm change Not now',
    ]);
  });
});
