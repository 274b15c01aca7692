// The assistant's backend calls. Nothing is cached or kept offline: a conversation lives on the
// backend, and a failure reaches the caller as it came.

import { apiRequest } from '$lib/api/request';
import type { AiChatAnswer, AiChatRequest, AiConversation, AiMessage, HorseAiMemory } from './types';

/**
 * What this interface can handle, sent with every message so that the backend does not offer
 * choices the page has no controls for.
 */
export const AI_CAPABILITIES = Object.freeze({
  supportsHorseMediaMemory: true,
  supportsAutoContext: true,
  supportsHorseContextChoices: false,
  supportsAnalysisContextChoices: false,
  supportsDiaryActions: true,
  supportsHorseRecordActions: true,
});

const segment = encodeURIComponent;

export function getAiConversations(): Promise<AiConversation[]> {
  return apiRequest<AiConversation[]>('/ai/conversations');
}

export function getAiConversationMessages(conversationId: string): Promise<AiMessage[]> {
  return apiRequest<AiMessage[]>(`/ai/conversations/${segment(conversationId)}/messages`);
}

export function sendAiChatMessage(request: AiChatRequest): Promise<AiChatAnswer> {
  const body = { ...request, ...AI_CAPABILITIES, horseContextExplicitlyCleared: false };
  return apiRequest<AiChatAnswer>('/ai/chat', { method: 'POST', body });
}

/** Confirms (or, with `accepted` false, declines) a proposed change; answers the updated message. */
export function confirmAiAction(
  conversationId: string,
  messageId: string,
  actionId: string,
  accepted = true,
): Promise<AiMessage> {
  const body = { conversationId, messageId, actionId, accepted };
  return apiRequest<AiMessage>('/ai/actions/confirm', { method: 'POST', body });
}

export function undoAiAction(
  conversationId: string,
  messageId: string,
  actionId: string,
): Promise<AiMessage> {
  const body = { conversationId, messageId, actionId };
  return apiRequest<AiMessage>('/ai/actions/undo', { method: 'POST', body });
}

export function getHorseAiMemory(horseId: string): Promise<HorseAiMemory> {
  return apiRequest<HorseAiMemory>(`/horses/${segment(horseId)}/ai-memory`);
}
