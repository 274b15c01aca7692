import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { tokenExpiringIn, type SentRequest } from '$lib/native/testing/fake-native';
import { fakeDevice, type FakeDevice } from '$lib/native/testing';
import { currentUser } from '$lib/services/auth/state';
import { wireBackendAsAtStart } from '../testing';
import {
  confirmAiAction,
  getAiConversationMessages,
  getHorseAiMemory,
  sendAiChatMessage,
  undoAiAction,
} from './calls';

let device: FakeDevice;
let sent: SentRequest[];

beforeEach(async () => {
  await wireBackendAsAtStart();
  for (const level of ['debug', 'warn', 'error'] as const)
    vi.spyOn(console, level).mockImplementation(() => {});
  sent = [];
  device = fakeDevice({
    http: (request) => {
      sent.push(request);
      return { status: 200, body: '{}', headers: { 'content-type': 'application/json' } };
    },
  });
  currentUser.set({
    token: tokenExpiringIn(3600),
    refreshToken: 'r',
    username: 'u',
    email: 'e',
    isEmailVerified: true,
  });
});
afterEach(() => {
  currentUser.set(null);
  device.dispose();
});

const last = () => {
  const request = sent.at(-1)!;
  return {
    method: request.method,
    path: request.path,
    body: request.body ? (JSON.parse(request.body) as unknown) : null,
  };
};

describe('assistant calls', () => {
  it('sends a chat message with the fixed capability flags', async () => {
    await sendAiChatMessage({
      conversationId: null,
      horseId: 'h1',
      clientMessageId: 'm1',
      message: 'hi',
      images: [],
      focusAnalysisId: 'a1',
      focusTopic: 'summary',
    });
    expect(last()).toEqual({
      method: 'POST',
      path: '/ai/chat',
      body: {
        conversationId: null,
        horseId: 'h1',
        clientMessageId: 'm1',
        message: 'hi',
        images: [],
        focusAnalysisId: 'a1',
        focusTopic: 'summary',
        supportsHorseMediaMemory: true,
        supportsAutoContext: true,
        supportsHorseContextChoices: false,
        supportsAnalysisContextChoices: false,
        supportsDiaryActions: true,
        supportsHorseRecordActions: true,
        horseContextExplicitlyCleared: false,
      },
    });
  });

  it('confirms by default, declines on request, undoes, and keeps ids one path segment', async () => {
    await confirmAiAction('c1', 'm1', 'x1');
    expect(last()).toEqual({
      method: 'POST',
      path: '/ai/actions/confirm',
      body: { conversationId: 'c1', messageId: 'm1', actionId: 'x1', accepted: true },
    });
    await confirmAiAction('c1', 'm1', 'x1', false);
    expect(last().body).toMatchObject({ accepted: false });
    await undoAiAction('c1', 'm1', 'x1');
    expect(last()).toEqual({
      method: 'POST',
      path: '/ai/actions/undo',
      body: { conversationId: 'c1', messageId: 'm1', actionId: 'x1' },
    });
    await getAiConversationMessages('../c?1');
    expect(last().path).toBe('/ai/conversations/..%2Fc%3F1/messages');
    await getHorseAiMemory('h/1');
    expect(last()).toEqual({ method: 'GET', path: '/horses/h%2F1/ai-memory', body: null });
  });
});
